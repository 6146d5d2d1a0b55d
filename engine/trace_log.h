#pragma once
// The trace log ("/l="): one line per step, each followed by CR LF, written as
// UTF-16LE without a byte-order mark. The first write of the process truncates
// the file, every later one appends; start-up and the installer run share the
// one writer so that rule holds across both.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace brennic {

// Start-up's lines, in the order the start-up sequence writes them. The
// indentation is part of each text.
enum class TraceLine {
  kBrennicOpen,
  kSetupSplashOpen,
  kStubSizeOpen,
  kStubSizeClose,
  kStubDataOpen,
  kStubDataClose,
  kGlobalListsOpen,
  kGlobalListsClose,
  kSupportDirOpen,
  kSupportDirClose,
  kExtractArchiveOpen,
  kExtractArchiveClose,
  kExtractResourceOpen,
  kExtractResourceClose,
  kResourcePathOpen,
  kResourcePathClose,
  kDialogsOpen,
  kDialogsClose,
  kSetupSplashClose,
  kRunScriptOpen,
  kRunScriptClose,
  kFreeOpen,
  kFreeClose,
  kCachedSupportDirOpen,
  kCachedSupportDirClose,
  kBrennicClose,
};

[[nodiscard]] std::string_view traceLineText(TraceLine line);

// Converts one line of system code page text to UTF-16 code units.
using CodePageDecoder = std::function<std::u16string(std::string_view)>;

// The decoder of this system's code page (Windows: the ANSI code page; other
// systems, for tests: Latin-1).
[[nodiscard]] std::u16string decodeSystemCodePage(std::string_view text);

class TraceLog {
 public:
  explicit TraceLog(CodePageDecoder decoder = decodeSystemCodePage);

  // An empty path switches logging off. Changing the path does not reset the
  // truncation rule: only the first write of the process truncates.
  void setPath(std::string path);
  [[nodiscard]] std::string path() const;

  // Writes |line| plus CR LF. Failures are ignored: the log never stops a run.
  void write(std::string_view line);
  void write(TraceLine line) { write(traceLineText(line)); }

 private:
  mutable std::mutex mutex_;
  CodePageDecoder decoder_;
  std::string path_;
  bool written_ = false;
};

}  // namespace brennic

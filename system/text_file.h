#pragma once
// Plain text files read line by line and appended to, as the text-file
// commands do. Lines end at CR LF, LF or a lone CR; files are written with
// CR LF after every line.

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brennic {

// The one text file that reads keep open between commands: the file name as
// the script gave it and a read position. Per-run state
// (`context.run().state<OpenTextFile>()`); the exit script closes it.
class OpenTextFile {
 public:
  struct ReadOutcome {
    // The line read (or all remaining lines joined by "$NEWLINE$"); nothing
    // when the file was already at its end or could not be read.
    std::optional<std::string> text;
    // The file is at its end (or failed) and has been closed.
    bool atEnd = true;
  };

  // Goes on reading |name| where the last read stopped, or opens it afresh
  // (at |systemPath|) when another file, or none, is open. Names compare
  // without regard to letter case.
  ReadOutcome read(std::string_view name, const std::string& systemPath, bool wholeFile);
  // Forgets the open file when it is |name|, so its next read starts over.
  void closeIfOpen(std::string_view name);
  void close();

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::optional<std::string> readLine();

  std::string name_;
  std::unique_ptr<std::FILE, FileCloser> file_;
};

// Inserts |text| before the first line (|first|) or after the last line of
// the file at |systemPath|; a missing or unreadable file counts as empty.
// |prepareForWrite| runs just before the file is written (to clear its
// attributes). False when the file could not be written.
bool addLineToTextFile(const std::string& systemPath, std::string_view text, bool first,
                       const std::function<void()>& prepareForWrite);

}  // namespace brennic

#include "engine/trace_log.h"

#include <array>
#include <cstdio>
#include <memory>

namespace brennic {
namespace {

constexpr std::array<std::string_view, 26> kTraceLineTexts = {
    "<Brennic>",
    "  <SetupSplash>",
    "    <StubSize>",
    "    </StubSize>",
    "    <StubData>",
    "    </StubData>",
    "    <GlobalLists>",
    "    </GlobalLists>",
    "    <SupportDir>",
    "    </SupportDir>",
    "    <ExtractArchive>",
    "    </ExtractArchive>",
    "    <ExtractResource>",
    "    </ExtractResource>",
    "    <ResourcePath>",
    "    </ResourcePath>",
    "    <Dialogs>",
    "    </Dialogs>",
    "  </SetupSplash>",
    "  <RunScript>",
    "  </RunScript>",
    "  <Free>",
    "  </Free>",
    "  <CachedSupportDir>",
    "  </CachedSupportDir>",
    "</Brennic>",
};
static_assert(kTraceLineTexts.size() == static_cast<std::size_t>(TraceLine::kBrennicClose) + 1);

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::string_view traceLineText(TraceLine line) {
  return kTraceLineTexts[static_cast<std::size_t>(line)];
}

TraceLog::TraceLog(CodePageDecoder decoder) : decoder_(std::move(decoder)) {}

void TraceLog::setPath(std::string path) {
  std::lock_guard lock(mutex_);
  path_ = std::move(path);
}

std::string TraceLog::path() const {
  std::lock_guard lock(mutex_);
  return path_;
}

void TraceLog::write(std::string_view line) {
  std::lock_guard lock(mutex_);
  if (path_.empty()) return;
  std::u16string units = decoder_(line);
  units += u"\r\n";
  std::string bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t unit : units) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  // The path is system code page text; the C runtime opens it as such.
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path_.c_str(), written_ ? "ab" : "wb"));
  if (!file) return;
  written_ = true;
  std::fwrite(bytes.data(), 1, bytes.size(), file.get());
}

}  // namespace brennic

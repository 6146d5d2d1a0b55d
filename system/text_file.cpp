#include "system/text_file.h"

#include "script/text_case.h"

namespace brennic {
namespace {

constexpr std::string_view kLineToken = "$NEWLINE$";

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && toUpperSystem(a) == toUpperSystem(b);
}

std::string readWholeFile(const std::string& path) {
  std::string content;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return content;
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) content.clear();
  return content;
}

}  // namespace

std::optional<std::string> OpenTextFile::readLine() {
  std::string line;
  int c;
  while ((c = std::fgetc(file_.get())) != EOF) {
    if (c == '\n') return line;
    if (c == '\r') {
      const int next = std::fgetc(file_.get());
      if (next != '\n' && next != EOF) std::ungetc(next, file_.get());
      return line;
    }
    line += static_cast<char>(c);
  }
  if (std::ferror(file_.get())) return std::nullopt;
  return line;
}

OpenTextFile::ReadOutcome OpenTextFile::read(std::string_view name, const std::string& systemPath,
                                             bool wholeFile) {
  if (!file_ || !sameName(name, name_)) {
    close();
    file_.reset(std::fopen(systemPath.c_str(), "rb"));
    if (!file_) return {};
    name_ = name;
  }

  auto atEnd = [this] {
    const int c = std::fgetc(file_.get());
    if (c == EOF) return true;
    std::ungetc(c, file_.get());
    return false;
  };

  ReadOutcome outcome;
  if (!atEnd()) {
    std::optional<std::string> text = readLine();
    while (text && wholeFile && !atEnd()) {
      const std::optional<std::string> next = readLine();
      if (!next) {
        text.reset();
        break;
      }
      text->append(kLineToken).append(*next);
    }
    if (!text) {
      close();
      return {};
    }
    outcome.text = std::move(text);
  }
  outcome.atEnd = atEnd();
  if (outcome.atEnd) close();
  return outcome;
}

void OpenTextFile::closeIfOpen(std::string_view name) {
  if (file_ && sameName(name, name_)) close();
}

void OpenTextFile::close() {
  file_.reset();
  name_.clear();
}

bool addLineToTextFile(const std::string& systemPath, std::string_view text, bool first,
                       const std::function<void()>& prepareForWrite) {
  const std::string content = readWholeFile(systemPath);
  std::string output;
  output.reserve(content.size() + text.size() + 4);
  if (first) output.append(text).append("\r\n");
  for (std::size_t i = 0; i < content.size();) {
    const std::size_t end = content.find_first_of("\r\n", i);
    if (end == std::string::npos) {
      output.append(content, i).append("\r\n");
      break;
    }
    output.append(content, i, end - i).append("\r\n");
    i = end + 1;
    if (content[end] == '\r' && i < content.size() && content[i] == '\n') ++i;
  }
  if (!first) output.append(text).append("\r\n");

  if (prepareForWrite) prepareForWrite();
  std::FILE* file = std::fopen(systemPath.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(output.data(), 1, output.size(), file) == output.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace brennic

#include "instances/instance_data_file.h"

#include "script/variable_manager.h"

namespace brennic {
namespace {

constexpr std::string_view kListEnd = "$";
constexpr std::string_view kLineEnd = "\r\n";
constexpr int kComponentListCount = 6;
constexpr std::size_t kLinesAfterLists = 4;  // TARGETDIR, ALLUSERS, STARTMENU, data folder

bool isKnownMode(std::string_view mode) {
  return mode == "Win32" || mode == "x64" || mode == "ia64";
}

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, kLineEnd) == 0 ? 2 : 1);
  }
  return lines;
}

// Reads the lines in order. Running out of lines, or reaching a last line
// without its line end (the writer ends every line), means the file was cut
// short.
class LineReader {
 public:
  explicit LineReader(std::string_view text)
      : lines_(splitLines(text)),
        lastLineEnded_(text.empty() || text.back() == '\n' || text.back() == '\r') {}

  std::string_view take(std::string_view what) {
    if (next_ == lines_.size()) {
      throw InstanceDataError("The instance data file ends before " + std::string(what));
    }
    if (next_ + 1 == lines_.size() && !lastLineEnded_) {
      throw InstanceDataError("The instance data file ends in the middle of a line");
    }
    return lines_[next_++];
  }
  // The lines up to the next "$" line, which is consumed.
  std::vector<std::string> list(std::string_view what) {
    std::vector<std::string> entries;
    for (std::string_view line = take(what); line != kListEnd; line = take(what)) {
      entries.emplace_back(line);
    }
    return entries;
  }
  // Also the 1-based number of the line read last.
  [[nodiscard]] std::size_t linesRead() const { return next_; }
  [[nodiscard]] const std::vector<std::string_view>& lines() const { return lines_; }
  [[nodiscard]] bool onlyEmptyLinesLeft() const {
    for (std::size_t i = next_; i < lines_.size(); ++i) {
      if (!lines_[i].empty()) return false;
    }
    return true;
  }

 private:
  std::vector<std::string_view> lines_;
  bool lastLineEnded_;
  std::size_t next_ = 0;
};

[[noreturn]] void malformed(const LineReader& reader, const std::string& problem) {
  throw InstanceDataError("The instance data file is damaged at line " +
                          std::to_string(reader.linesRead()) + ": " + problem);
}

// Every line break (CR LF, a lone CR or LF) as "$NEWLINE$".
std::string oneLine(std::string_view text) {
  std::string line = LineBreaksToToken(text);
  for (std::size_t at = line.find_first_of("\r\n"); at != std::string::npos;
       at = line.find_first_of("\r\n", at)) {
    line.replace(at, 1, kNewLineToken);
    at += kNewLineToken.size();
  }
  return line;
}

class TextWriter {
 public:
  void line(std::string_view text) {
    text_ += oneLine(text);
    text_ += kLineEnd;
  }
  void list(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
      if (entry != kListEnd) line(entry);
    }
    line(kListEnd);
  }
  void variables(const VariableValues& persisted, std::string_view sixtyFourBitMode,
                 const std::pair<std::string, std::string>& trailer) {
    for (const auto& [name, value] : persisted) {
      if (name.empty() || name == kSixtyFourBitMarker) continue;
      line(name);
      line(value);
    }
    line(kSixtyFourBitMarker);
    line(sixtyFourBitMode);
    line(trailer.first);
    line(trailer.second);
  }
  void raw(std::string_view text) {
    text_ += text;
    text_ += kLineEnd;
  }
  [[nodiscard]] std::string text() && { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace

std::string formatInstanceData(const InstanceData& data) {
  const SavedComponentLists& lists = data.components;
  TextWriter writer;
  std::vector<std::string> names;
  std::vector<std::string> states;
  for (std::size_t i = 0; i < lists.names.size() && i < lists.states.size(); ++i) {
    if (lists.names[i] == kListEnd || lists.states[i] == kListEnd) continue;
    names.push_back(lists.names[i]);
    states.push_back(lists.states[i]);
  }
  std::vector<std::string> sizes;
  for (std::size_t i = 0; i + 1 < lists.sizes.size(); i += 2) {
    if (lists.sizes[i] == kListEnd || lists.sizes[i + 1] == kListEnd) continue;
    sizes.push_back(lists.sizes[i]);
    sizes.push_back(lists.sizes[i + 1]);
  }
  writer.list(names);
  writer.list(states);
  writer.list(lists.deleted);
  writer.list(lists.hidden);
  writer.list(lists.choiceDisabled);
  writer.list(sizes);
  writer.line(data.targetFolder);
  writer.line(data.allUsers);
  writer.line(data.startMenu);
  writer.line(data.dataFolder);
  writer.variables(data.persisted, data.sixtyFourBitMode, data.trailer);
  return std::move(writer).text();
}

InstanceData parseInstanceData(std::string_view text) {
  LineReader reader(text);
  InstanceData data;
  SavedComponentLists& lists = data.components;
  lists.names = reader.list("the end of the component names");
  lists.states = reader.list("the end of the component states");
  if (lists.states.size() != lists.names.size()) {
    malformed(reader, std::to_string(lists.names.size()) + " component names but " +
                          std::to_string(lists.states.size()) + " states");
  }
  lists.deleted = reader.list("the end of the deleted components");
  lists.hidden = reader.list("the end of the hidden components");
  lists.choiceDisabled = reader.list("the end of the choice-disabled components");
  lists.sizes = reader.list("the end of the component sizes");
  if (lists.sizes.size() % 2 != 0) malformed(reader, "a component size line is missing");

  data.targetFolder = reader.take("TARGETDIR");
  data.allUsers = reader.take("ALLUSERS");
  data.startMenu = reader.take("STARTMENU");
  data.dataFolder = reader.take("the data folder");

  for (;;) {
    const std::string_view name = reader.take("its 64-bit mode");
    if (name == kSixtyFourBitMarker) break;
    if (name.empty()) malformed(reader, "a variable without a name");
    data.persisted.emplace_back(name, reader.take("the value of " + std::string(name)));
  }
  data.sixtyFourBitMode = reader.take("its 64-bit mode");
  if (!isKnownMode(data.sixtyFourBitMode)) {
    malformed(reader, "unknown 64-bit mode '" + data.sixtyFourBitMode + "'");
  }
  data.trailer.first = reader.take("the cache override");
  if (data.trailer.first.empty()) malformed(reader, "a variable without a name");
  data.trailer.second = reader.take("the value of " + data.trailer.first);
  if (!reader.onlyEmptyLinesLeft()) {
    throw InstanceDataError("The instance data file is damaged: text follows its last line, " +
                            std::to_string(reader.linesRead()) + ", the cache override");
  }
  return data;
}

std::string refreshInstanceDataText(std::string_view existing, const VariableValues& persisted,
                                    std::string_view sixtyFourBitMode,
                                    const std::pair<std::string, std::string>& trailer) {
  LineReader reader(existing);
  for (int list = 0; list < kComponentListCount; ++list)
    (void)reader.list("the end of the component lists");
  for (std::size_t i = 0; i < kLinesAfterLists; ++i) (void)reader.take("the data folder line");
  TextWriter writer;
  for (std::size_t i = 0; i < reader.linesRead(); ++i) writer.raw(reader.lines()[i]);
  writer.variables(persisted, sixtyFourBitMode, trailer);
  return std::move(writer).text();
}

}  // namespace brennic

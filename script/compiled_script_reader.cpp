#include <charconv>
#include <string>

#include "script/compiled_script.h"
#include "script/text_case.h"

namespace brennic {
namespace {

constexpr std::string_view kSectionEnd = "$";
constexpr std::string_view kDollarMarkers[] = {"$DOLLAR$", "$WILD_DOLLAR$"};

// Hands out the lines of the text one by one. Lines end with CR LF; a lone LF
// is accepted too, and a last line without a line end still counts.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  std::string next(std::string_view what) {
    if (position_ >= text_.size()) {
      throw ScriptFormatError("compiled script ends before the " + std::string(what));
    }
    std::size_t end = text_.find('\n', position_);
    std::string_view line;
    if (end == std::string_view::npos) {
      line = text_.substr(position_);
      position_ = text_.size();
    } else {
      line = text_.substr(position_, end - position_);
      position_ = end + 1;
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return std::string(line);
  }

  std::vector<std::string> section(std::string_view name) {
    std::vector<std::string> entries;
    const std::string what = std::string("\"$\" line that ends the ") + std::string(name);
    for (;;) {
      std::string line = next(what);
      if (line == kSectionEnd) return entries;
      entries.push_back(std::move(line));
    }
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

// Reads a decimal integer at the start of the line (after blanks); the rest
// of the line is ignored.
int parseBuildMode(std::string_view line) {
  std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) start = line.size();
  if (start < line.size() && line[start] == '+') ++start;
  int value = 0;
  auto [end, error] = std::from_chars(line.data() + start, line.data() + line.size(), value);
  if (error != std::errc()) {
    throw ScriptFormatError("compiled script build mode is not an integer: \"" +
                            std::string(line.substr(0, 40)) + "\"");
  }
  (void)end;
  return value;
}

void restoreDollarEntries(std::vector<std::string>& parameters) {
  for (std::string& entry : parameters) {
    for (std::string_view marker : kDollarMarkers) {
      if (equalsIgnoringAsciiCase(entry, marker)) {
        entry.assign(1, '$');
        break;
      }
    }
  }
}

}  // namespace

CompiledScript CompiledScript::parse(std::string_view text) {
  LineReader reader(text);
  ScriptSections s;
  s.commands = reader.section("command section");
  s.identifiers = reader.section("identifier section");
  s.parameters = reader.section("parameter section");
  restoreDollarEntries(s.parameters);
  s.flags = reader.section("flag section");
  s.productCode = reader.next("product code");
  s.title = reader.next("title");
  s.plugins = reader.section("plug-in section");
  s.publisher = reader.next("publisher");
  s.contact = reader.next("contact");
  s.helpLink = reader.next("help link");
  s.updateLink = reader.next("update link");
  s.comments = reader.next("comments");
  s.version = reader.next("version");
  s.mediaKeys = reader.section("media key section");
  s.mediaBlocks = reader.section("media block section");
  s.buildMode = parseBuildMode(reader.next("build mode"));
  s.componentSizes = reader.section("component section");
  s.revisionCode = reader.next("revision code");
  s.fileList = reader.section("file list section");
  s.languagePrompt = reader.next("language prompt");
  s.defaultLanguage = reader.next("default language");
  s.headers = reader.section("header section");
  s.compilerVariables = reader.section("compiler variable section");
  return CompiledScript(std::move(s));
}

}  // namespace brennic

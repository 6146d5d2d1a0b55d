// Source grammar (one item per line; blank lines and lines starting with ";"
// are skipped):
//
//   section   = "[" name "]"
//   product   = key "=" value                       in [product]
//   row       = field { "|" field }                 in the list sections
//   scriptrow = [ "-" ] { "@" key [ "=" value ] } command { "|" parameter }
//
// Fields use the escapes of source_text.h.
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "installer/install_commands.h"
#include "script/text_case.h"
#include "script/text_lines.h"
#include "tools/pack/line_identifier.h"
#include "tools/pack/script_source.h"
#include "tools/pack/source_text.h"

namespace brennic::pack {
namespace {

constexpr std::string_view kDisabledFlag = "C";

// How the rows of a list section become entries: `width` fields per row,
// only the section's last row may hold fewer (the format allows odd pairs).
struct ListSection {
  std::string_view name;
  std::size_t width;
  std::vector<std::string> ScriptSections::*entries;
};

constexpr ListSection kListSections[] = {
    {"plugins", 1, &ScriptSections::plugins},
    {"media-keys", 2, &ScriptSections::mediaKeys},
    {"components", 2, &ScriptSections::componentSizes},
    {"files", 3, &ScriptSections::fileList},
    {"headers", 2, &ScriptSections::headers},
    {"compiler-variables", 2, &ScriptSections::compilerVariables},
    {"parameters", 1, &ScriptSections::parameters},
};

struct ProductField {
  std::string_view key;
  std::string ScriptSections::*field;
};

constexpr ProductField kProductFields[] = {
    {"product-code", &ScriptSections::productCode},
    {"title", &ScriptSections::title},
    {"publisher", &ScriptSections::publisher},
    {"contact", &ScriptSections::contact},
    {"help-link", &ScriptSections::helpLink},
    {"update-link", &ScriptSections::updateLink},
    {"comments", &ScriptSections::comments},
    {"version", &ScriptSections::version},
    {"revision-code", &ScriptSections::revisionCode},
    {"language-prompt", &ScriptSections::languagePrompt},
    {"default-language", &ScriptSections::defaultLanguage},
};
constexpr std::string_view kBuildModeKey = "build-mode";

std::string_view trimBlanks(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

class Parser {
 public:
  explicit Parser(std::string_view fileName) : fileName_(fileName) {}

  CompiledSource parse(std::string_view text) {
    // Editors on Windows like to start a file with a UTF-8 byte-order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    for (std::string_view line : splitLines(text)) {
      ++lineNumber_;
      try {
        parseLine(line);
      } catch (const SourceSyntaxError& e) {
        fail(e.what());
      }
    }
    finish();
    std::vector<std::size_t> sourceLines;
    sourceLines.reserve(lines_.size());
    for (const ScriptLine& line : lines_) sourceLines.push_back(line.sourceLine);
    return {CompiledScript(std::move(sections_)), std::move(sourceLines)};
  }

 private:
  [[noreturn]] void fail(const std::string& message, std::size_t line = 0) const {
    throw SourceError(fileName_ + ":" + std::to_string(line ? line : lineNumber_) + ": " + message);
  }

  void parseLine(std::string_view line) {
    const std::string_view trimmed = trimBlanks(line);
    if (trimmed.empty() || trimmed.front() == ';') return;
    if (trimmed.front() == '[') {
      startSection(trimmed);
    } else if (section_.empty()) {
      fail("text before the first [section]");
    } else if (section_ == "product") {
      productLine(line);
    } else if (section_ == "script") {
      scriptLine(line);
    } else {
      listRow(line);
    }
  }

  void startSection(std::string_view header) {
    if (header.back() != ']') fail("a section header ends with \"]\"");
    std::string name(trimBlanks(header.substr(1, header.size() - 2)));
    bool known = name == "product" || name == "script";
    for (const ListSection& list : kListSections) known = known || list.name == name;
    if (!known) fail("unknown section [" + name + "]");
    if (!seenSections_.emplace(name, lineNumber_).second) {
      fail("section [" + name + "] appears twice (first on line " +
           std::to_string(seenSections_[name]) + ")");
    }
    finishListSection();
    section_ = std::move(name);
    if (section_ != "product" && section_ != "script") listSection_ = findList(section_);
  }

  static const ListSection* findList(std::string_view name) {
    for (const ListSection& list : kListSections) {
      if (list.name == name) return &list;
    }
    return nullptr;
  }

  void productLine(std::string_view line) {
    const std::size_t equals = findUnescaped(line, "=");
    if (equals == std::string_view::npos) fail("expected \"field = value\"");
    const std::string key = decodeField(line.substr(0, equals));
    const std::string value = decodeField(line.substr(equals + 1));
    if (!productKeys_.emplace(key, lineNumber_).second) {
      fail("field \"" + key + "\" given twice (first on line " + std::to_string(productKeys_[key]) +
           ")");
    }
    if (key == kBuildModeKey) {
      int mode = 0;
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), mode);
      if (error != std::errc() || end != value.data() + value.size()) {
        fail("build-mode must be a whole number, not \"" + value + "\"");
      }
      sections_.buildMode = mode;
      return;
    }
    for (const ProductField& field : kProductFields) {
      if (field.key == key) {
        checkEntry(value, "a product field", true);
        sections_.*field.field = value;
        return;
      }
    }
    fail("unknown field \"" + key + "\"");
  }

  void listRow(std::string_view line) {
    if (pendingShortRow_) {
      fail("only the last row of [" + section_ + "] may have fewer than " +
               std::to_string(listSection_->width) + " fields",
           pendingShortRow_);
    }
    std::vector<std::string_view> fields = splitUnescaped(line, '|');
    if (fields.size() > listSection_->width) {
      fail("[" + section_ + "] rows have " + std::to_string(listSection_->width) +
           " field(s), found " + std::to_string(fields.size()));
    }
    if (fields.size() < listSection_->width) pendingShortRow_ = lineNumber_;
    std::vector<std::string>& entries = sections_.*listSection_->entries;
    for (std::string_view field : fields) {
      entries.push_back(decodeField(field));
      checkEntry(entries.back(), "an entry of [" + section_ + "]", section_ == "parameters");
    }
  }

  void finishListSection() { pendingShortRow_ = 0; }

  struct ScriptLine {
    std::optional<std::string> identifier;
    std::optional<std::string> flag;
    std::string media;
    std::vector<std::string> headers;
    bool emptyBlock = false;
    std::string command;
    std::optional<std::vector<std::string>> parameters;
    std::size_t sourceLine = 0;
  };

  void scriptLine(std::string_view line) {
    std::vector<std::string_view> fields = splitUnescaped(line, '|');
    ScriptLine parsed;
    parsed.sourceLine = lineNumber_;
    std::string_view head = fields.front();
    std::size_t pos = head.find_first_not_of(" \t");
    if (pos != std::string_view::npos && head[pos] == '-') {
      parsed.flag = std::string(kDisabledFlag);
      ++pos;
    }
    for (;;) {
      pos = head.find_first_not_of(" \t", pos);
      if (pos == std::string_view::npos || head[pos] != '@') break;
      std::size_t end = findUnescaped(head, " \t", pos);
      if (end == std::string_view::npos) end = head.size();
      annotation(head.substr(pos + 1, end - pos - 1), parsed);
      pos = end;
    }
    parsed.command = decodeField(pos == std::string_view::npos ? "" : head.substr(pos));
    if (fields.size() > 1) {
      if (parsed.emptyBlock) fail("@block is for lines without parameters");
      parsed.parameters.emplace();
      for (std::size_t i = 1; i < fields.size(); ++i) {
        parsed.parameters->push_back(decodeField(fields[i]));
      }
    } else if (parsed.emptyBlock) {
      parsed.parameters.emplace();
    }
    lines_.push_back(std::move(parsed));
  }

  void annotation(std::string_view token, ScriptLine& line) {
    const std::size_t equals = findUnescaped(token, "=");
    const std::string key = decodeField(token.substr(0, equals));
    if (equals == std::string_view::npos) {
      if (key != "block") fail("unknown annotation \"@" + key + "\"");
      line.emptyBlock = true;
      return;
    }
    std::string value = decodeField(token.substr(equals + 1));
    if (key == "id") {
      line.identifier = std::move(value);
    } else if (key == "media") {
      line.media = std::move(value);
    } else if (key == "header") {
      line.headers.push_back(std::move(value));
    } else if (key == "flag") {
      if (line.flag) fail("a line has one flag: \"-\" or @flag, not both");
      line.flag = std::move(value);
    } else {
      fail("unknown annotation \"@" + key + "\"");
    }
  }

  // Multi-line sections end at a "$" line, so "$" itself is only storable as
  // a parameter (the writer marks it); no entry may hold a line break.
  void checkEntry(const std::string& value, std::string_view where, bool dollarAllowed,
                  std::size_t line = 0) const {
    if (value == "$" && !dollarAllowed) {
      fail("\"$\" cannot be stored as " + std::string(where), line);
    }
    if (value.find('\r') != std::string::npos) {
      fail("a carriage return cannot be stored in " + std::string(where), line);
    }
  }

  void finish() {
    const bool rawParameters = seenSections_.count("parameters") != 0;
    const bool rawHeaders = seenSections_.count("headers") != 0;
    if (!rawHeaders) addGeneratedHeaders();
    std::unordered_map<std::string, std::size_t> identifierLines;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      ScriptLine& line = lines_[i];
      const std::string id =
          line.identifier ? *line.identifier : generatedLineIdentifier(fileName_, i);
      checkEntry(line.command, "a command name", false, line.sourceLine);
      checkEntry(id, "a line identifier", false, line.sourceLine);
      checkEntry(line.flag.value_or(""), "a flag", false, line.sourceLine);
      checkEntry(line.media, "a media block name", false, line.sourceLine);
      sections_.commands.push_back(line.command);
      sections_.identifiers.push_back(id);
      sections_.flags.push_back(line.flag.value_or(""));
      sections_.mediaBlocks.push_back(line.media);
      if (!rawParameters) {
        auto [previous, added] = identifierLines.emplace(upperAscii(id), line.sourceLine);
        if (!added) {
          fail("line identifier " + id + " is used twice (first on line " +
                   std::to_string(previous->second) + ")",
               line.sourceLine);
        }
      }
      if (line.parameters) {
        if (rawParameters) fail("parameters given both here and in [parameters]", line.sourceLine);
        sections_.parameters.push_back(id);
        for (std::string& value : *line.parameters) {
          checkEntry(value, "a parameter", true, line.sourceLine);
          sections_.parameters.push_back(value);
        }
      }
      for (std::string& header : line.headers) {
        if (rawHeaders) fail("@header given both here and in [headers]", line.sourceLine);
        checkEntry(header, "a header", false, line.sourceLine);
        sections_.headers.push_back(header);
        sections_.headers.push_back(std::to_string(i));
      }
    }
  }

  // Install-type lines without @header get one, unique in the script and
  // never made of decimal digits alone (such a header could be mistaken for
  // a line index in the header section).
  void addGeneratedHeaders() {
    std::set<std::string> used;
    for (const ScriptLine& line : lines_) {
      for (const std::string& header : line.headers) used.insert(upperAscii(header));
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (!lines_[i].headers.empty() || findInstallCommand(lines_[i].command) == nullptr) continue;
      std::string header;
      for (unsigned attempt = 0;; ++attempt) {
        header = generatedCommandHeader(fileName_, i, attempt);
        const bool decimal = header.find_first_not_of("0123456789") == std::string::npos;
        if (!decimal && used.insert(header).second) break;
      }
      lines_[i].headers.push_back(header);
    }
  }

  std::string fileName_;
  std::size_t lineNumber_ = 0;
  std::string section_;
  const ListSection* listSection_ = nullptr;
  std::size_t pendingShortRow_ = 0;
  std::map<std::string, std::size_t> seenSections_;
  std::map<std::string, std::size_t> productKeys_;
  std::vector<ScriptLine> lines_;
  ScriptSections sections_;
};

}  // namespace

CompiledScript compileSource(std::string_view sourceText, std::string_view fileName) {
  return Parser(fileName).parse(sourceText).script;
}

CompiledSource compileSourceWithLines(std::string_view sourceText, std::string_view fileName) {
  return Parser(fileName).parse(sourceText);
}

}  // namespace brennic::pack

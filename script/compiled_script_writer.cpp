#include <stdexcept>
#include <string>

#include "script/compiled_script.h"

namespace brennic {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kSectionEnd = "$";
constexpr std::string_view kDollarMarker = "$DOLLAR$";

class Writer {
 public:
  void field(std::string_view name, std::string_view value) {
    checkSingleLine(name, value);
    append(value);
  }

  void section(std::string_view name, const std::vector<std::string>& entries,
               bool writeDollarAsMarker = false) {
    for (const std::string& entry : entries) {
      checkSingleLine(name, entry);
      if (entry == kSectionEnd) {
        if (!writeDollarAsMarker) {
          throw std::invalid_argument("the " + std::string(name) + " cannot hold the entry \"$\"");
        }
        append(kDollarMarker);
      } else {
        append(entry);
      }
    }
    append(kSectionEnd);
  }

  std::string take() { return std::move(text_); }

 private:
  static void checkSingleLine(std::string_view name, std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos) {
      throw std::invalid_argument("the " + std::string(name) +
                                  " holds a line break; write it as $NEWLINE$");
    }
  }
  void append(std::string_view line) {
    text_ += line;
    text_ += kLineEnd;
  }

  std::string text_;
};

}  // namespace

std::string CompiledScript::serialize() const {
  const ScriptSections& s = sections_;
  Writer w;
  w.section("command section", s.commands);
  w.section("identifier section", s.identifiers);
  w.section("parameter section", s.parameters, true);
  w.section("flag section", s.flags);
  w.field("product code", s.productCode);
  w.field("title", s.title);
  w.section("plug-in section", s.plugins);
  w.field("publisher", s.publisher);
  w.field("contact", s.contact);
  w.field("help link", s.helpLink);
  w.field("update link", s.updateLink);
  w.field("comments", s.comments);
  w.field("version", s.version);
  w.section("media key section", s.mediaKeys);
  w.section("media block section", s.mediaBlocks);
  w.field("build mode", std::to_string(s.buildMode));
  w.section("component section", s.componentSizes);
  w.field("revision code", s.revisionCode);
  w.section("file list section", s.fileList);
  w.field("language prompt", s.languagePrompt);
  w.field("default language", s.defaultLanguage);
  w.section("header section", s.headers);
  w.section("compiler variable section", s.compilerVariables);
  return w.take();
}

}  // namespace brennic

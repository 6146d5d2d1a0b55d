#include <optional>
#include <stdexcept>
#include <string>

#include "tools/pack/script_source.h"
#include "tools/pack/source_text.h"

namespace brennic::pack {
namespace {

constexpr std::string_view kDisabledFlag = "C";

struct Block {
  std::size_t start;  // position of the identifier entry
  std::size_t end;    // one past the last value
};

// The parameter blocks per line, when the parameter section is exactly the
// blocks of the lines in line order, each starting with its line's
// identifier as written; otherwise nullopt and the section is written raw.
std::optional<std::vector<std::optional<Block>>> blocksInLineOrder(const CompiledScript& script) {
  const ScriptSections& s = script.sections();
  const IndexedTextList& list = script.parameterLists().front();
  std::vector<std::optional<Block>> blocks(s.identifiers.size());
  std::optional<std::size_t> previousLine;
  for (std::size_t line = 0; line < s.identifiers.size(); ++line) {
    auto start = list.findLast(s.identifiers[line]);
    if (!start) continue;
    if (list[*start] != s.identifiers[line]) return std::nullopt;
    if (previousLine) {
      if (*start <= blocks[*previousLine]->start) return std::nullopt;
      blocks[*previousLine]->end = *start;
    } else if (*start != 0) {
      return std::nullopt;
    }
    blocks[line] = Block{*start, list.size()};
    previousLine = line;
  }
  if (!previousLine && list.size() != 0) return std::nullopt;
  return blocks;
}

// The header pairs per line when they are "header, line index" pairs in line
// order with canonical decimal indexes; otherwise nullopt.
std::optional<std::vector<std::vector<std::string>>> headersByLine(const ScriptSections& s) {
  std::vector<std::vector<std::string>> byLine(s.commands.size());
  std::size_t previous = 0;
  if (s.headers.size() % 2 != 0) return std::nullopt;
  for (std::size_t i = 0; i < s.headers.size(); i += 2) {
    const std::string& index = s.headers[i + 1];
    std::size_t line = 0;
    bool canonical = !index.empty() && index.size() < 10 && (index == "0" || index[0] != '0');
    for (char c : index) {
      canonical = canonical && c >= '0' && c <= '9';
      if (canonical) line = line * 10 + static_cast<std::size_t>(c - '0');
    }
    if (!canonical || line >= byLine.size() || line < previous) return std::nullopt;
    byLine[line].push_back(s.headers[i]);
    previous = line;
  }
  return byLine;
}

class SourceWriter {
 public:
  void comment(std::string_view text) { out_ += "; " + std::string(text) + "\n"; }
  void section(std::string_view name) { out_ += "\n[" + std::string(name) + "]\n"; }
  void field(std::string_view key, std::string_view value) {
    out_ += std::string(key) + " = " + encodeField(value, false) + "\n";
  }
  void rows(std::string_view name, const std::vector<std::string>& entries, std::size_t width) {
    if (entries.empty()) return;
    section(name);
    for (std::size_t i = 0; i < entries.size(); i += width) {
      const std::size_t count = std::min(width, entries.size() - i);
      std::string row;
      for (std::size_t k = 0; k < count; ++k) {
        if (k) row += " | ";
        row += encodeField(entries[i + k], count == 1);
      }
      out_ += row + "\n";
    }
  }
  void line(const std::string& text) { out_ += text + "\n"; }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

}  // namespace

std::string decompileScript(const CompiledScript& script) {
  const ScriptSections& s = script.sections();
  const std::size_t lines = s.commands.size();
  if (s.identifiers.size() != lines || s.flags.size() != lines || s.mediaBlocks.size() != lines) {
    throw std::invalid_argument(
        "the command, identifier, flag and media block sections differ in length");
  }
  bool duplicateIdentifiers = false;
  {
    IndexedTextList ids(s.identifiers);
    for (std::size_t i = 0; i < lines; ++i) {
      duplicateIdentifiers = duplicateIdentifiers || *ids.findLast(s.identifiers[i]) != i;
    }
  }
  auto blocks = duplicateIdentifiers ? std::nullopt : blocksInLineOrder(script);
  auto headers = headersByLine(s);

  SourceWriter w;
  w.comment("Script source written by brennic-pack decompile.");
  w.section("product");
  w.field("product-code", s.productCode);
  w.field("title", s.title);
  w.field("publisher", s.publisher);
  w.field("contact", s.contact);
  w.field("help-link", s.helpLink);
  w.field("update-link", s.updateLink);
  w.field("comments", s.comments);
  w.field("version", s.version);
  w.field("build-mode", std::to_string(s.buildMode));
  w.field("revision-code", s.revisionCode);
  w.field("language-prompt", s.languagePrompt);
  w.field("default-language", s.defaultLanguage);
  w.rows("plugins", s.plugins, 1);
  w.rows("media-keys", s.mediaKeys, 2);
  w.rows("components", s.componentSizes, 2);
  w.rows("files", s.fileList, 3);
  w.rows("compiler-variables", s.compilerVariables, 2);
  if (!headers && !s.headers.empty()) w.rows("headers", s.headers, 2);
  if (!blocks) {
    // Even an empty raw section has to appear: it tells that no line has a block.
    w.section("parameters");
    for (const std::string& entry : s.parameters) w.line(encodeField(entry, true));
  }

  w.section("script");
  for (std::size_t i = 0; i < lines; ++i) {
    std::string text;
    if (s.flags[i] == kDisabledFlag) {
      text += "- ";
    } else if (!s.flags[i].empty()) {
      text += "@flag=" + encodeToken(s.flags[i]) + " ";
    }
    text += "@id=" + encodeToken(s.identifiers[i]) + " ";
    if (!s.mediaBlocks[i].empty()) text += "@media=" + encodeToken(s.mediaBlocks[i]) + " ";
    if (headers) {
      for (const std::string& header : (*headers)[i])
        text += "@header=" + encodeToken(header) + " ";
    }
    // A pointer rather than a copied optional: GCC 12 at -O3 warns that the
    // copy's end may be uninitialised.
    const Block* block = blocks && (*blocks)[i] ? &*(*blocks)[i] : nullptr;
    if (block && block->end == block->start + 1) text += "@block ";
    text += encodeField(s.commands[i], true);
    if (block) {
      for (std::size_t p = block->start + 1; p < block->end; ++p) {
        text += " | " + encodeField(s.parameters[p], false);
      }
    }
    w.line(text);
  }
  std::string source = w.take();
  if (compileSource(source, "decompiled").sections() != s) {
    throw std::logic_error("decompiled source does not compile back to the same script");
  }
  return source;
}

}  // namespace brennic::pack

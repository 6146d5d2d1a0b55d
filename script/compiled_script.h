// The compiled script: the text appended to the engine file, read into lists.
//
// The text is a sequence of CR LF terminated lines in the system code page.
// Sections come in a fixed order (see ScriptSections); a multi-line section
// ends at a line that is exactly "$", a single-line field is just the next line.
// The line-parallel sections (commands, identifiers, flags, media blocks) are
// indexed by the zero-based script line; parameter blocks are found through
// the line identifier.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "script/script_error.h"

namespace brennic {

// A list of texts that finds an entry by its text, ignoring ASCII letter case;
// when a text occurs several times the last occurrence is found.
class IndexedTextList {
 public:
  IndexedTextList() = default;
  explicit IndexedTextList(std::vector<std::string> entries);

  const std::vector<std::string>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  const std::string& operator[](std::size_t i) const { return entries_[i]; }
  std::optional<std::size_t> findLast(std::string_view text) const;

 private:
  std::vector<std::string> entries_;
  std::unordered_map<std::string, std::size_t> lastByFoldedText_;
};

// Every section and field of the format, in file order.
struct ScriptSections {
  std::vector<std::string> commands;     // 1: command name per script line
  std::vector<std::string> identifiers;  // 2: line identifier per script line
  std::vector<std::string> parameters;   // 3: parameter blocks, "$" already restored
  std::vector<std::string> flags;        // 4: "C" = disabled, empty = enabled
  std::string productCode;
  std::string title;
  std::vector<std::string> plugins;  // 5
  std::string publisher;
  std::string contact;
  std::string helpLink;
  std::string updateLink;
  std::string comments;
  std::string version;
  std::vector<std::string> mediaKeys;    // 6: pairs name / scrambled key
  std::vector<std::string> mediaBlocks;  // 7: media block name per script line
  int buildMode = 0;
  std::vector<std::string> componentSizes;  // 8: pairs name / size in bytes
  std::string revisionCode;
  std::vector<std::string> fileList;  // 9: triples media / source / destination
  std::string languagePrompt;         // on only when exactly "TRUE"
  std::string defaultLanguage;
  std::vector<std::string> headers;            // 10: pairs header / line index
  std::vector<std::string> compilerVariables;  // 11: pairs name / value

  bool operator==(const ScriptSections&) const = default;
};

class CompiledScript {
 public:
  CompiledScript() = default;
  explicit CompiledScript(ScriptSections sections);

  // Reads the compiled text (the bytes appended to the engine). Throws
  // ScriptFormatError when the text is malformed; never reads past the input.
  static CompiledScript parse(std::string_view text);

  // Writes the exact compiled format; parse(serialize()) gives back an equal
  // script. A parameter "$" is written as "$DOLLAR$". Throws
  // std::invalid_argument for content the format cannot carry (an entry with a
  // line break, a "$" entry outside the parameter section).
  std::string serialize() const;

  const ScriptSections& sections() const { return sections_; }

  // Line-parallel access by zero-based line index; an index past the end of
  // the list throws ScriptLineOutOfRange.
  std::size_t lineCount() const { return sections_.commands.size(); }
  const std::string& command(std::size_t line) const;
  const std::string& identifier(std::size_t line) const;
  bool isDisabled(std::size_t line) const;  // flag "C"
  const std::string& mediaBlock(std::size_t line) const;

  // Parameter k of a line, raw; k = 0 is the identifier entry itself. Empty
  // text when no parameter list holds the line's identifier. k beyond the
  // command's parameters reads into the following block; a position past the
  // end of the list (or a negative k) throws ScriptParameterOutOfRange.
  std::string parameter(std::size_t line, int k) const;

  // The ordered parameter lists searched by parameter(); the first one is the
  // script's own parameter section.
  const std::vector<IndexedTextList>& parameterLists() const { return parameterLists_; }
  void appendParameterList(std::vector<std::string> entries);

  const IndexedTextList& headerList() const { return headers_; }
  const IndexedTextList& compilerVariableList() const { return compilerVariables_; }

  // Replaces "#NAME#" by the compiler variable's value for every pair in file
  // order, ignoring letter case; repeats on the result while it contains "$"
  // and changed, at most kMaxSubstitutionRounds times.
  std::string substituteCompilerVariables(std::string_view text) const;
  static constexpr int kMaxSubstitutionRounds = 64;

 private:
  ScriptSections sections_;
  std::vector<IndexedTextList> parameterLists_;
  IndexedTextList headers_;
  IndexedTextList compilerVariables_;
};

// The script text appended to a whole engine file; empty when the file ends
// at its image end (a bare engine). Throws ScriptFormatError when the file is
// not a readable PE image.
std::string_view appendedScriptText(std::string_view fileBytes);

// The script appended to a whole engine file, read; nullopt for a bare
// engine. Throws ScriptFormatError when the file is not a readable PE image or
// the appended text is malformed.
std::optional<CompiledScript> loadAppendedScript(std::string_view fileBytes);

}  // namespace brennic

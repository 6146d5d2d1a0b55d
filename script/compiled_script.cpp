#include "script/compiled_script.h"

#include <string>

#include "platform/pe_image.h"
#include "script/text_case.h"

namespace brennic {
namespace {

constexpr std::string_view kDisabledFlag = "C";

const std::string& lineEntry(const std::vector<std::string>& list, std::size_t line,
                             const char* listName) {
  if (line >= list.size()) {
    throw ScriptLineOutOfRange("script line " + std::to_string(line) + " is past the end of the " +
                               listName + " (" + std::to_string(list.size()) + " entries)");
  }
  return list[line];
}

// Replaces every occurrence of `pattern` ignoring case; inserted text is not
// scanned again.
std::string replaceAllIgnoringCase(std::string_view text, std::string_view pattern,
                                   std::string_view replacement) {
  if (pattern.empty() || text.size() < pattern.size()) return std::string(text);
  std::string result;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.size() - i >= pattern.size() &&
        equalsIgnoringAsciiCase(text.substr(i, pattern.size()), pattern)) {
      result += replacement;
      i += pattern.size();
    } else {
      result += text[i++];
    }
  }
  return result;
}

}  // namespace

IndexedTextList::IndexedTextList(std::vector<std::string> entries) : entries_(std::move(entries)) {
  lastByFoldedText_.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    lastByFoldedText_[upperAscii(entries_[i])] = i;
  }
}

std::optional<std::size_t> IndexedTextList::findLast(std::string_view text) const {
  auto found = lastByFoldedText_.find(upperAscii(text));
  if (found == lastByFoldedText_.end()) return std::nullopt;
  return found->second;
}

CompiledScript::CompiledScript(ScriptSections sections)
    : sections_(std::move(sections)),
      headers_(sections_.headers),
      compilerVariables_(sections_.compilerVariables) {
  parameterLists_.emplace_back(sections_.parameters);
}

const std::string& CompiledScript::command(std::size_t line) const {
  return lineEntry(sections_.commands, line, "command list");
}

const std::string& CompiledScript::identifier(std::size_t line) const {
  return lineEntry(sections_.identifiers, line, "identifier list");
}

bool CompiledScript::isDisabled(std::size_t line) const {
  return lineEntry(sections_.flags, line, "flag list") == kDisabledFlag;
}

const std::string& CompiledScript::mediaBlock(std::size_t line) const {
  return lineEntry(sections_.mediaBlocks, line, "media block list");
}

std::string CompiledScript::parameter(std::size_t line, int k) const {
  const std::string& id = identifier(line);
  if (k < 0) {
    throw ScriptParameterOutOfRange("parameter " + std::to_string(k) + " of script line " +
                                    std::to_string(line) + " does not exist");
  }
  for (const IndexedTextList& list : parameterLists_) {
    auto position = list.findLast(id);
    if (!position) continue;
    const std::size_t wanted = *position + static_cast<std::size_t>(k);
    if (wanted >= list.size()) {
      throw ScriptParameterOutOfRange("parameter " + std::to_string(k) + " of script line " +
                                      std::to_string(line) +
                                      " lies past the end of the parameter list");
    }
    return list[wanted];
  }
  return {};
}

void CompiledScript::appendParameterList(std::vector<std::string> entries) {
  parameterLists_.emplace_back(std::move(entries));
}

std::string CompiledScript::substituteCompilerVariables(std::string_view text) const {
  std::string current(text);
  const std::vector<std::string>& pairs = sections_.compilerVariables;
  for (int round = 0; round < kMaxSubstitutionRounds; ++round) {
    if (current.find('#') == std::string::npos) return current;
    std::string result = current;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
      result = replaceAllIgnoringCase(result, "#" + pairs[i] + "#", pairs[i + 1]);
    }
    if (result.find('$') == std::string::npos || result == current) return result;
    current = std::move(result);
  }
  // A value that refers to itself together with a "$" never settles.
  return current;
}

std::string_view appendedScriptText(std::string_view fileBytes) {
  const platform::PeLayoutResult result = platform::readPeLayout(fileBytes);
  if (!result.layout) throw ScriptFormatError("engine file: " + result.error);
  return result.layout->appended(fileBytes);
}

std::optional<CompiledScript> loadAppendedScript(std::string_view fileBytes) {
  const std::string_view text = appendedScriptText(fileBytes);
  if (text.empty()) return std::nullopt;
  return CompiledScript::parse(text);
}

}  // namespace brennic

// The readable translation source of brennic-pack (format:
// docs/translations.md) and the files it becomes in the support folder: the
// four line-aligned translation tables and one shared message file per
// language that has engine texts.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brennic::pack {

// One row of the translation tables.
struct TranslationRow {
  std::string owner;                         // the dialog's name for dialog texts, else empty
  std::string key;                           // line identifier, variable key or control name
  std::string original;                      // the untranslated text
  std::map<std::string, std::string> texts;  // by language; a missing one keeps the original
};

struct TranslationSource {
  std::string title;                   // names the key table: title + ".mtx"
  std::vector<std::string> languages;  // as the text tables spell them
  std::vector<TranslationRow> rows;    // in table order
  // Engine messages by language, then by message number (1 to 94).
  std::map<std::string, std::map<int, std::string>> messages;
};

// Throws SourceError ("file:line: ...") for a malformed source.
TranslationSource parseTranslationSource(std::string_view text, std::string_view fileName);

// Each file's name and contents (CR LF lines), in a fixed order.
std::vector<std::pair<std::string, std::string>> translationFiles(const TranslationSource& source);

// Writes translationFiles into `folder`, creating it when needed.
void writeTranslationFiles(const TranslationSource& source, const std::filesystem::path& folder);

}  // namespace brennic::pack

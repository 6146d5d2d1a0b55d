// Translation of the author's texts: four line-aligned tables loaded from the
// support folder, one text table per language.
//
//   translations.Map        owner of row i (for dialog texts: the dialog's name)
//   <title>.mtx             key of row i
//   translations.<language> translated text of row i
//   translations.Original   untranslated text of row i
//
// Keys are a script line's identifier (its translated slot s at row k + s - 1,
// k the first row of that key), "KELDRIM$" + name + "$KELDRIM" for a
// localization variable, or a control name together with the owner of its row.
// Every lookup returns what a scan from the top would return first; the rows
// are indexed once at load.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "localization/language_table.h"
#include "localization/message_table.h"

namespace brennic {

inline constexpr std::string_view kTranslationOwnerFile = "translations.Map";
inline constexpr std::string_view kTranslationOriginalFile = "translations.Original";
inline constexpr std::string_view kTranslationTextFilePrefix = "translations.";
inline constexpr std::string_view kSharedMessageFilePrefix = "shared.translations.";
inline constexpr std::string_view kTranslationKeyFileSuffix = ".mtx";
inline constexpr std::string_view kNoLanguageLoaded = "ZILCH";

// Key of a localization variable's text.
std::string LocalizationVariableKey(std::string_view variableName);

enum class LocalizationMode {
  kEverything,          // any other value of LOCMODE, or none
  kVariablesOnly,       // "VARSONLY": only localization variables
  kUnchangedTextsOnly,  // "NEWONLY": a text only while it equals its untranslated text
};

// The mode for the substituted value of "#LOCMODE#" (case-insensitive).
LocalizationMode LocalizationModeOf(std::string_view substitutedLocMode);

class TranslationTables {
 public:
  // Loads all four tables of `language` from `folder`, replacing this
  // object's rows only when every file could be read. A language or title
  // that is not a plain file name (it holds a path separator or a drive
  // colon, or is "." or "..") cannot name a table and fails the load.
  // |folder| is system code page text.
  LoadOutcome load(const std::string& folder, std::string_view productTitle,
                   std::string_view language);

  void clear();
  bool empty() const { return keys_.empty(); }

  // First row whose key equals `key` case-insensitively.
  std::optional<std::size_t> firstRowOfKey(std::string_view key) const;
  // Text-table and untranslated-table lines; nothing when the table is shorter.
  const std::string* text(std::size_t row) const;
  const std::string* untranslated(std::size_t row) const;

  // Text-table line of the first row whose owner and key equal the given ones
  // case-insensitively.
  std::optional<std::string> dialogText(std::string_view owner, std::string_view key) const;

 private:
  void buildIndexes();

  std::vector<std::string> owners_;
  std::vector<std::string> keys_;
  std::vector<std::string> texts_;
  std::vector<std::string> untranslated_;
  std::unordered_map<std::string, std::size_t> firstRowByKey_;
  std::unordered_map<std::string, std::size_t> firstRowByOwnerAndKey_;
};

// Expands compiler-variable references ("#NAME#") as the compiled script does.
using CompilerVariableSubstitution = std::function<std::string(std::string_view)>;

// `text` translated for slot `slot` (1-based) of the row keyed by `key`, or
// unchanged when the mode refuses it, the key has no row, or the rows are
// missing. The translated text has its compiler variables substituted.
std::string TranslateCommandText(const TranslationTables& tables, std::string_view text,
                                 std::string_view key, int slot,
                                 const CompilerVariableSubstitution& substitute);

// What the language check needs to know from outside, and what it does to it.
struct LanguageCheckInput {
  std::string languageVariable;  // current value of LANGUAGE
  std::string supportFolder;     // value of SUPPORTDIR
  std::string productTitle;      // title of the compiled script
};

// The language state of the process: the current language, the last one
// loaded (initially "ZILCH" so that the first language set always loads) and
// the translation tables. Only the script's thread changes it.
class LanguageState {
 public:
  // One per-line check. Returns the value LANGUAGE must hold afterwards: the
  // language, or empty when its tables could not be loaded. A language whose
  // load failed stays the last loaded one and is not retried.
  // The shared message file's section is chosen by the user's language from
  // `locale`.
  std::string check(const LanguageCheckInput& input, MessageTable& messages,
                    const LocaleSource& locale = systemLocale());

  // Forget everything: no current language, last loaded "ZILCH", no tables.
  void reset();

  const std::string& currentLanguage() const { return current_; }
  const std::string& lastLoadedLanguage() const { return lastLoaded_; }
  const TranslationTables& tables() const { return tables_; }

 private:
  std::string current_;
  std::string lastLoaded_{kNoLanguageLoaded};
  TranslationTables tables_;
};

LanguageState& processLanguageState();

// The dialog-text lookup on the process's tables.
std::optional<std::string> TranslateDialogText(std::string_view owner, std::string_view key);

}  // namespace brennic

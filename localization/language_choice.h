// The language a run speaks, decided once before the first script line: the
// languages are those whose text tables the authoring tool put into the
// support folder; a first installation may ask the user in a small form,
// preselecting the user's Windows language or the project's default one; a
// maintenance or patch run reuses the language saved with the installed
// instance. The decision is only the value of LANGUAGE: the per-line language
// check loads the tables.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/language_table.h"

namespace brennic {

class LanguageState;
class TVariableManager;

// The languages offered by the support folder's files "translations.*"
// (|fileNames|, names without folder): each file's extension, in the order
// of the names sorted without regard to letter case, without the owner and
// untranslated tables ("translations.Map", "translations.Original") and
// without any file whose name contains "shared" (the engine's message files).
std::vector<std::string> AvailableLanguages(std::vector<std::string> fileNames);

// The position to preselect among |languages|: the first one equal to
// |userLanguage| (the table name of the user's Windows language; empty when
// it has none), else the last one equal to |defaultLanguage|, else the first.
// Both compare without regard to letter case.
std::size_t PreselectedLanguage(const std::vector<std::string>& languages,
                                std::string_view defaultLanguage, std::string_view userLanguage);

// The selection form (`TSetLanguage`).
class LanguagePrompt {
 public:
  virtual ~LanguagePrompt() = default;
  // Shows |languages| with |preselected| chosen and waits for the user: the
  // chosen position, or nothing when the user cancelled.
  virtual std::optional<std::size_t> ask(const std::vector<std::string>& languages,
                                         std::size_t preselected) = 0;
};

// What the choice reads from the project.
struct LanguageChoiceSettings {
  std::string supportFolder;  // with a trailing backslash
  std::string productTitle;   // names the key table, title + ".mtx"
  bool promptOn = false;      // the script's language prompt is exactly "TRUE"
  std::string defaultLanguage;
  std::string patchFile;  // the engine's own file name with ".msp"
};

// What the choice asks of the system.
struct LanguageChoiceSystem {
  std::function<bool(const std::string& path)> fileExists;
  // Names (without folder) of the files of a folder matching "translations.*".
  std::function<std::vector<std::string>(const std::string& folder)> translationFiles;
  // The first line of the installed instance's saved language file; nothing
  // when it is absent or cannot be read.
  std::function<std::optional<std::string>()> savedLanguage;
  LanguagePrompt* prompt = nullptr;  // none: nobody is asked
  LocaleSource locale = systemLocale();
};

// ChooseLanguage: forgets the current language (|state| back to "ZILCH"),
// decides the run's language and writes it into LANGUAGE ("Initialization";
// empty without translation). In a silent run the form is not shown and the
// preselected language is taken. Returns false when the user cancelled the
// form: the run then ends quietly.
bool ChooseLanguage(TVariableManager& variables, LanguageState& state,
                    const LanguageChoiceSettings& settings, const LanguageChoiceSystem& system);

}  // namespace brennic

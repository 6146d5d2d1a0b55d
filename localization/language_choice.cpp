#include "localization/language_choice.h"

#include <algorithm>

#include "localization/translation_tables.h"
#include "script/text_case.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

bool sameName(std::string_view a, std::string_view b) {
  return toUpperSystem(a) == toUpperSystem(b);
}

bool isOfferedTable(const std::string& fileName) {
  if (sameName(fileName, kTranslationOwnerFile) || sameName(fileName, kTranslationOriginalFile)) {
    return false;
  }
  return toLowerSystem(fileName).find("shared") == std::string::npos;
}

// The language a maintenance or patch run saved at its installation, when
// there is one.
void takeSavedLanguage(const LanguageChoiceSystem& system, std::string& current) {
  if (!system.savedLanguage) return;
  if (std::optional<std::string> saved = system.savedLanguage()) current = std::move(*saved);
}

}  // namespace

std::vector<std::string> AvailableLanguages(std::vector<std::string> fileNames) {
  std::sort(fileNames.begin(), fileNames.end(), [](const std::string& a, const std::string& b) {
    return toUpperSystem(a) < toUpperSystem(b);
  });
  std::vector<std::string> languages;
  for (const std::string& name : fileNames) {
    if (name.size() <= kTranslationTextFilePrefix.size()) continue;
    if (!sameName(std::string_view(name).substr(0, kTranslationTextFilePrefix.size()),
                  kTranslationTextFilePrefix)) {
      continue;
    }
    if (isOfferedTable(name)) languages.push_back(name.substr(kTranslationTextFilePrefix.size()));
  }
  return languages;
}

std::size_t PreselectedLanguage(const std::vector<std::string>& languages,
                                std::string_view defaultLanguage, std::string_view userLanguage) {
  std::size_t remembered = 0;
  for (std::size_t i = 0; i < languages.size(); ++i) {
    if (sameName(languages[i], defaultLanguage)) remembered = i;
    if (!userLanguage.empty() && sameName(languages[i], userLanguage)) return i;
  }
  return remembered;
}

bool ChooseLanguage(TVariableManager& variables, LanguageState& state,
                    const LanguageChoiceSettings& settings, const LanguageChoiceSystem& system) {
  state.reset();
  std::string current;
  const auto decide = [&variables, &current] {
    SetVariable(variables, "LANGUAGE", current, kContextInitialization);
  };
  const auto exists = [&system](const std::string& path) {
    return system.fileExists && system.fileExists(path);
  };

  const std::string keyTable =
      settings.supportFolder + settings.productTitle + std::string(kTranslationKeyFileSuffix);
  if (!exists(keyTable) || !system.translationFiles) {
    decide();
    return true;
  }
  const std::vector<std::string> languages =
      AvailableLanguages(system.translationFiles(settings.supportFolder));
  if (languages.empty()) {
    decide();
    return true;
  }
  const bool defaultAvailable =
      std::any_of(languages.begin(), languages.end(), [&settings](const std::string& language) {
        return sameName(language, settings.defaultLanguage);
      });
  if (defaultAvailable) current = settings.defaultLanguage;

  const bool maintenance = IsTrue(GetVariable(variables, "MAINTENANCE"));
  const bool patch = !settings.patchFile.empty() && exists(settings.patchFile);
  if (maintenance || patch) {
    takeSavedLanguage(system, current);
  } else if (settings.promptOn) {
    const std::size_t preselected = PreselectedLanguage(
        languages, settings.defaultLanguage,
        LanguageNameOf(LocaleLanguageId(true, true, system.locale), system.locale));
    std::optional<std::size_t> chosen = preselected;
    if (!variables.silent() && system.prompt != nullptr) {
      chosen = system.prompt->ask(languages, preselected);
      if (!chosen) return false;
    }
    if (*chosen < languages.size()) current = languages[*chosen];
  }
  decide();
  return true;
}

}  // namespace brennic

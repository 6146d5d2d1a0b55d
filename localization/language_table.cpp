#include "localization/language_table.h"

#include <array>

#include "script/text_case.h"

namespace brennic {
namespace {

constexpr int kEnglishId = 1033;

struct LanguageRow {
  int id;
  std::string_view name;
};

// "Portugese" is spelled as the engine has always shown it.
constexpr std::array<LanguageRow, 35> kLanguages = {{
    {1025, "Arabic"},
    {1027, "Catalan"},
    {1028, "Chinese (Taiwan)"},
    {2052, "Chinese (PRC)"},
    {1029, "Czech"},
    {1030, "Danish"},
    {1031, "German"},
    {1032, "Greek"},
    {1033, "English"},
    {3082, "Spanish"},
    {1061, "Estonian"},
    {1035, "Finnish"},
    {1036, "French"},
    {1037, "Hebrew"},
    {1038, "Hungarian"},
    {1040, "Italian"},
    {1041, "Japanese"},
    {1042, "Korean"},
    {1063, "Lithuanian"},
    {1062, "Latvian"},
    {1043, "Dutch"},
    {1044, "Norwegian"},
    {1045, "Polish"},
    {1046, "Portugese (Brazil)"},
    {2070, "Portugese (Portugal)"},
    {1048, "Romanian"},
    {1049, "Russian"},
    {1050, "Croatian"},
    {1051, "Slovak"},
    {1053, "Swedish"},
    {1054, "Thai"},
    {1055, "Turkish"},
    {1060, "Slovenian"},
    {1066, "Vietnamese"},
    {1069, "Basque"},
}};

const LanguageRow* rowOfId(int id) {
  for (const LanguageRow& row : kLanguages) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

const LanguageRow* rowOfName(std::string_view name) {
  for (const LanguageRow& row : kLanguages) {
    if (equalsIgnoringAsciiCase(row.name, name)) return &row;
  }
  return nullptr;
}

}  // namespace

std::string LanguageIdOf(std::string_view name) {
  const LanguageRow* row = rowOfName(name);
  return std::to_string(row ? row->id : kEnglishId);
}

std::string LanguageNameOf(int languageId, const LocaleSource& locale) {
  if (const LanguageRow* row = rowOfId(languageId)) return std::string(row->name);
  // A regional variant (German of Switzerland, 2055) goes by its language's
  // English name. English itself is what an unknown name falls back to, so
  // it cannot be told apart from no match and counts as none.
  std::string englishName =
      locale.englishLanguageName ? locale.englishLanguageName(languageId) : "";
  const LanguageRow* row = rowOfName(englishName);
  if (row == nullptr || row->id == kEnglishId) return {};
  return std::string(row->name);
}

int LocaleLanguageId(bool userLocale, bool defaultLanguage, const LocaleSource& locale) {
  return locale.languageId ? locale.languageId(userLocale, defaultLanguage) : 0;
}

std::string UserLanguageName(const LocaleSource& locale) {
  return LanguageNameOf(LocaleLanguageId(true, false, locale), locale);
}

}  // namespace brennic

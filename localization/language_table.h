// The table of Windows language identifiers and the names under which the
// engine shows languages, and the locale questions that pick the user's one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brennic {

// The answers the language helpers need from the system's locale database.
// The process uses the system's (systemLocale()); tests inject their own.
struct LocaleSource {
  // Identifier of the user (userLocale) or system default locale's language,
  // or of its default language (defaultLanguage); 0 when unknown.
  std::function<int(bool userLocale, bool defaultLanguage)> languageId;
  // English name of a language identifier's language; empty when unknown.
  std::function<std::string(int languageId)> englishLanguageName;
};

// Windows: GetLocaleInfoA. Other systems: every answer unknown.
const LocaleSource& systemLocale();

// Decimal identifier of the table row named `name` (case-insensitive); "1033"
// when no row has that name.
std::string LanguageIdOf(std::string_view name);

// The table name of a language identifier. An identifier outside the table is
// mapped through its language's English name; the result is empty when that
// name is unknown or leads to English (1033), which counts as no match.
std::string LanguageNameOf(int languageId, const LocaleSource& locale = systemLocale());

// Language identifier of the user or system default locale; 0 on any failure.
int LocaleLanguageId(bool userLocale, bool defaultLanguage,
                     const LocaleSource& locale = systemLocale());

// Name of the user's Windows language as the table spells it, or empty.
std::string UserLanguageName(const LocaleSource& locale = systemLocale());

}  // namespace brennic

// The locale questions answered by the Windows locale database.
#include <windows.h>

#include <charconv>
#include <string>

#include "localization/language_table.h"

namespace brennic {
namespace {

// GetLocaleInfoA into a buffer of the size the engine has always used; the
// empty text on failure.
std::string localeInfo(LCID locale, LCTYPE type) {
  char buffer[260] = {};
  int length = GetLocaleInfoA(locale, type, buffer, static_cast<int>(sizeof buffer));
  if (length <= 1) return {};
  return std::string(buffer, static_cast<std::size_t>(length - 1));
}

int languageId(bool userLocale, bool defaultLanguage) {
  std::string digits = localeInfo(userLocale ? LOCALE_USER_DEFAULT : LOCALE_SYSTEM_DEFAULT,
                                  defaultLanguage ? LOCALE_IDEFAULTLANGUAGE : LOCALE_ILANGUAGE);
  unsigned value = 0;
  const char* end = digits.data() + digits.size();
  auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
  if (digits.empty() || error != std::errc() || stop != end || value > 0xFFFF) return 0;
  return static_cast<int>(value);
}

std::string englishLanguageName(int id) {
  if (id <= 0 || id > 0xFFFF) return {};
  return localeInfo(MAKELCID(static_cast<LANGID>(id), SORT_DEFAULT), LOCALE_SENGLANGUAGE);
}

}  // namespace

const LocaleSource& systemLocale() {
  static const LocaleSource source{languageId, englishLanguageName};
  return source;
}

}  // namespace brennic

#include "localization/language_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace brennic {
namespace {

TEST(LanguageTableTest, IdOfNameIgnoresCaseAndFallsBackToEnglish) {
  const std::pair<std::string, std::string> cases[] = {
      {"German", "1031"},
      {"gErMaN", "1031"},
      {"Chinese (PRC)", "2052"},
      {"Spanish", "3082"},
      {"Portugese (Portugal)", "2070"},  // the table's own spelling
      {"Portuguese (Portugal)", "1033"},
      {"Basque", "1069"},
      {"Klingon", "1033"},
      {"", "1033"},
  };
  for (const auto& [name, id] : cases) EXPECT_EQ(LanguageIdOf(name), id) << name;
}

// A locale database that knows a few English language names.
LocaleSource fakeLocale(int userLanguage) {
  return LocaleSource{
      [userLanguage](bool user, bool defaultLanguage) {
        if (!user) return 1049;
        return defaultLanguage ? 1036 : userLanguage;
      },
      [](int id) -> std::string {
        static const std::map<int, std::string> names = {
            {2055, "German"}, {2057, "English"}, {3084, "French"}, {1081, "Hindi"}};
        auto found = names.find(id);
        return found == names.end() ? "" : found->second;
      },
  };
}

TEST(LanguageTableTest, NameOfIdGoesThroughTheEnglishNameOutsideTheTable) {
  const LocaleSource locale = fakeLocale(0);
  const std::pair<int, std::string> cases[] = {
      {1031, "German"},
      {1033, "English"},  // in the table itself
      {1046, "Portugese (Brazil)"},
      {2055, "German"},  // German (Switzerland) by its English name
      {3084, "French"},
      {2057, ""},  // English (UK) leads to 1033: no match
      {1081, ""},  // a language the table lacks
      {0, ""},
      {4242, ""},  // unknown to the locale database too
  };
  for (const auto& [id, name] : cases) EXPECT_EQ(LanguageNameOf(id, locale), name) << id;
}

TEST(LanguageTableTest, LocaleQuestionsReachTheSource) {
  const LocaleSource locale = fakeLocale(2055);
  EXPECT_EQ(LocaleLanguageId(true, false, locale), 2055);
  EXPECT_EQ(LocaleLanguageId(true, true, locale), 1036);
  EXPECT_EQ(LocaleLanguageId(false, false, locale), 1049);
  EXPECT_EQ(UserLanguageName(locale), "German");
  EXPECT_EQ(LocaleLanguageId(true, false, LocaleSource{}), 0);  // nothing to ask
}

}  // namespace
}  // namespace brennic

// Runs with the locale of its environment set to German (Germany).
#include <gtest/gtest.h>

#include "localization/language_table.h"

namespace brennic {
namespace {

constexpr int kGermanGermany = 1031;

TEST(SystemLocaleTest, UserLanguageFollowsTheLocale) {
  EXPECT_EQ(LocaleLanguageId(true, false), kGermanGermany);
  EXPECT_EQ(LocaleLanguageId(true, true), kGermanGermany);
  EXPECT_EQ(UserLanguageName(), "German");
}

TEST(SystemLocaleTest, RegionalVariantsGoThroughTheirEnglishName) {
  EXPECT_EQ(LanguageNameOf(2055), "German");  // German (Switzerland)
  EXPECT_EQ(LanguageNameOf(3084), "French");  // French (Canada)
  EXPECT_EQ(LanguageNameOf(2057), "");        // English (United Kingdom): counts as no match
  EXPECT_EQ(LanguageNameOf(0x7fff), "");
}

}  // namespace
}  // namespace brennic

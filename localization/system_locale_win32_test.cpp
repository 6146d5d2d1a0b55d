// Runs with the locale of its environment set to German (Germany).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "localization/language_table.h"
#include "localization/translation_tables.h"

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

// Support folders lie under the user's profile, whose name may hold letters
// outside ASCII; engine text names them in the ANSI code page (1252 here).
TEST(SystemLocaleTest, TablesLoadFromAFolderNamedInTheCodePage) {
  namespace fs = std::filesystem;
  const fs::path base = fs::temp_directory_path() / L"gr\u00FC\u00DFe";
  fs::remove_all(base);
  fs::create_directories(base);
  for (const char* name :
       {"translations.Map", "Norla.mtx", "translations.German", "translations.Original"}) {
    std::ofstream(base / name, std::ios::binary) << "row\r\n";
  }
  const std::string ansiFolder = fs::temp_directory_path().string() +
                                 "\\gr\xFC\xDF"
                                 "e";

  TranslationTables tables;
  EXPECT_TRUE(tables.load(ansiFolder, "Norla", "German"));
  EXPECT_EQ(tables.firstRowOfKey("ROW"), 0u);
  fs::remove_all(base);
}

}  // namespace
}  // namespace brennic

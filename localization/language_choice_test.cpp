#include "localization/language_choice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "localization/translation_tables.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

const std::vector<std::string> kSupportFiles = {
    "translations.Original", "translations.German",        "translations.map",
    "translations.French",   "shared.translations.German", "Norla.mtx",
};

TEST(LanguageChoiceTest, OfferedLanguagesLeaveOutTheOtherTables) {
  EXPECT_EQ(AvailableLanguages(kSupportFiles), (std::vector<std::string>{"French", "German"}));
  EXPECT_EQ(AvailableLanguages({"translations.Shared-German", "translations.", "readme.txt"}),
            std::vector<std::string>{});
}

TEST(LanguageChoiceTest, Preselection) {
  const std::vector<std::string> languages = {"French", "German", "Spanish", "german"};
  struct Case {
    const char* defaultLanguage;
    const char* userLanguage;
    std::size_t expected;
  };
  const Case cases[] = {
      {"Polish", "", 0},         // neither offered: the first
      {"Polish", "Italian", 0},  //
      {"German", "", 3},         // the last item equal to the default
      {"German", "Spanish", 2},  // the user's language wins
      {"SPANISH", "french", 0},  // letter case is ignored
      {"Spanish", "", 2},        //
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PreselectedLanguage(languages, c.defaultLanguage, c.userLanguage), c.expected)
        << c.defaultLanguage << "/" << c.userLanguage;
  }
}

class FakePrompt final : public LanguagePrompt {
 public:
  std::optional<std::size_t> ask(const std::vector<std::string>& languages,
                                 std::size_t preselected) override {
    offered = languages;
    shownPreselected = preselected;
    ++shown;
    return answer;
  }
  std::optional<std::size_t> answer;
  std::vector<std::string> offered;
  std::size_t shownPreselected = 99;
  int shown = 0;
};

class ChooseLanguageTest : public ::testing::Test {
 protected:
  ChooseLanguageTest() {
    settings.supportFolder = "C:\\temp\\support\\";
    settings.productTitle = "Norla";
    settings.promptOn = true;
    settings.defaultLanguage = "Polish";
    settings.patchFile = "C:\\setup\\setup.msp";
    files = {"C:\\temp\\support\\Norla.mtx"};
    system.fileExists = [this](const std::string& path) { return files.count(path) != 0; };
    system.translationFiles = [this](const std::string& folder) {
      EXPECT_EQ(folder, settings.supportFolder);
      return tables;
    };
    system.savedLanguage = [this] { return saved; };
    system.prompt = &prompt;
    system.locale = localeOf(userLanguageId);
    DefineVariable(variables, "MAINTENANCE", "FALSE", kContextInitialization);
  }

  LocaleSource localeOf(int languageId) {
    return {[languageId](bool, bool) { return languageId; }, [](int) { return std::string(); }};
  }

  std::string choose(bool expectedToGoOn = true) {
    EXPECT_EQ(ChooseLanguage(variables, state, settings, system), expectedToGoOn);
    return GetVariable(variables, "LANGUAGE");
  }

  TVariableManager variables;
  LanguageState state;
  LanguageChoiceSettings settings;
  LanguageChoiceSystem system;
  FakePrompt prompt;
  std::set<std::string> files;
  std::vector<std::string> tables = kSupportFiles;
  std::optional<std::string> saved;
  int userLanguageId = 0;
};

TEST_F(ChooseLanguageTest, TheFormOffersTheTablesAndTakesTheAnswer) {
  prompt.answer = 0;
  EXPECT_EQ(choose(), "French");
  EXPECT_EQ(prompt.offered, (std::vector<std::string>{"French", "German"}));
  EXPECT_EQ(prompt.shownPreselected, 0u);  // Polish is not offered
  EXPECT_EQ(state.lastLoadedLanguage(), kNoLanguageLoaded);
}

TEST_F(ChooseLanguageTest, TheUsersWindowsLanguageIsPreselected) {
  tables.push_back("translations.Spanish");
  settings.defaultLanguage = "German";
  system.locale = localeOf(3082);
  prompt.answer = 1;
  EXPECT_EQ(choose(), "German");
  EXPECT_EQ(prompt.shownPreselected, 2u);
}

TEST_F(ChooseLanguageTest, CancellingEndsTheRun) {
  prompt.answer = std::nullopt;
  choose(false);
  EXPECT_EQ(prompt.shown, 1);
}

TEST_F(ChooseLanguageTest, ASilentRunTakesThePreselectedLanguage) {
  settings.defaultLanguage = "german";
  variables.setSilent(true);
  EXPECT_EQ(choose(), "German");
  EXPECT_EQ(prompt.shown, 0);
}

TEST_F(ChooseLanguageTest, WithoutThePromptTheDefaultIsUsedWhenItsTableExists) {
  settings.promptOn = false;
  settings.defaultLanguage = "German";
  EXPECT_EQ(choose(), "German");
  settings.defaultLanguage = "Polish";
  EXPECT_EQ(choose(), "");
  EXPECT_EQ(prompt.shown, 0);
}

TEST_F(ChooseLanguageTest, NoKeyTableOrNoTextTableMeansNoTranslation) {
  settings.promptOn = true;
  settings.defaultLanguage = "German";
  files.clear();
  EXPECT_EQ(choose(), "");
  files = {"C:\\temp\\support\\Norla.mtx"};
  tables = {"translations.Map", "translations.Original"};
  EXPECT_EQ(choose(), "");
  EXPECT_EQ(prompt.shown, 0);
}

TEST_F(ChooseLanguageTest, MaintenanceAndPatchRunsReuseTheSavedLanguage) {
  settings.defaultLanguage = "German";
  saved = "French";
  SetVariable(variables, "MAINTENANCE", "TRUE", kContextInitialization);
  EXPECT_EQ(choose(), "French");
  saved = std::nullopt;  // absent or unreadable: the language chosen so far
  EXPECT_EQ(choose(), "German");

  SetVariable(variables, "MAINTENANCE", "FALSE", kContextInitialization);
  files.insert(settings.patchFile);
  saved = "French";
  EXPECT_EQ(choose(), "French");
  EXPECT_EQ(prompt.shown, 0);
}

}  // namespace
}  // namespace brennic

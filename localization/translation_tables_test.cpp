#include "localization/translation_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace brennic {
namespace {

namespace fs = std::filesystem;

struct Row {
  std::string owner, key, text, original;
};

class TranslationFolder : public ::testing::Test {
 protected:
  fs::path folder_ = fs::path(::testing::TempDir()) / "translation_tables_test";

  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void writeFile(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream out(folder_ / name, std::ios::binary);
    for (const auto& line : lines) out << line << "\r\n";
  }

  void writeTables(const std::string& language, const std::vector<Row>& rows,
                   const std::string& title = "Norla") {
    std::vector<std::string> owners, keys, texts, originals;
    for (const Row& row : rows) {
      owners.push_back(row.owner);
      keys.push_back(row.key);
      texts.push_back(row.text);
      originals.push_back(row.original);
    }
    writeFile("translations.Map", owners);
    writeFile(title + ".mtx", keys);
    writeFile("translations." + language, texts);
    writeFile("translations.Original", originals);
  }
};

const std::string kLine = "{902DC98C-BD91-44CD-8D37-297BDB3DE521}";
const std::string kOtherLine = "{11111111-2222-3333-4444-555555555555}";

// Substitutes "#LOCMODE#" and "#TITLE#" as a compiled script with those
// compiler variables would.
CompilerVariableSubstitution compilerVariables(std::string locMode) {
  return [locMode](std::string_view text) {
    std::string result(text);
    for (const auto& [name, value] :
         {std::pair<std::string, std::string>{"#LOCMODE#", locMode}, {"#TITLE#", "Norla"}}) {
      if (name == "#LOCMODE#" && locMode.empty()) continue;  // no such variable: stays
      for (auto at = result.find(name); at != std::string::npos; at = result.find(name, at)) {
        result.replace(at, name.size(), value);
        at += value.size();
      }
    }
    return result;
  };
}

TEST_F(TranslationFolder, CommandTextsComeFromTheFirstRowOfTheirKey) {
  writeTables("German", {
                            {"", kOtherLine, "anders", "other"},
                            {"", kLine, "Hallo", "Hello"},
                            {"", "", "Welt von #TITLE#", "World"},
                            {"", kLine, "zweiter Block", "Hello"},  // a later duplicate key
                        });
  TranslationTables tables;
  ASSERT_TRUE(tables.load(folder_.string(), "Norla", "German"));
  const auto substitute = compilerVariables("");

  const std::tuple<std::string, std::string, int, std::string> cases[] = {
      {"Hello", kLine, 1, "Hallo"},
      {"Hello", "{902dc98c-bd91-44cd-8d37-297bdb3de521}", 1, "Hallo"},  // keys ignore case
      {"World", kLine, 2, "Welt von Norla"},  // slot 2 is the next row, variables substituted
      {"Hello", kLine, 4, "Hello"},           // past the text table
      {"Hello", kLine, 0, "Hello"},
      {"Hello", "{00000000-0000-0000-0000-000000000000}", 1, "Hello"},
  };
  for (const auto& [text, key, slot, expected] : cases) {
    EXPECT_EQ(TranslateCommandText(tables, text, key, slot, substitute), expected)
        << key << " slot " << slot;
  }
}

TEST_F(TranslationFolder, LocalizationModeDecidesWhatIsTranslated) {
  const std::string variableKey = LocalizationVariableKey("GREETING");
  writeTables("German", {{"", kLine, "Hallo", "Hello"}, {"", variableKey, "Servus", "Hi"}});
  TranslationTables tables;
  ASSERT_TRUE(tables.load(folder_.string(), "Norla", "German"));

  const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
      // mode, key, text, result
      {"", kLine, "Hello", "Hallo"},
      {"SOMETHING", kLine, "Hello", "Hallo"},
      {"VARSONLY", kLine, "Hello", "Hello"},
      {"varsonly", variableKey, "Hi", "Servus"},
      {"NEWONLY", kLine, "Hello", "Hallo"},
      {"NewOnly", kLine, "Hello again", "Hello again"},  // changed since translated
      {"NEWONLY", variableKey, "Hi!", "Hi!"},
  };
  for (const auto& [mode, key, text, expected] : cases) {
    EXPECT_EQ(TranslateCommandText(tables, text, key, 1, compilerVariables(mode)), expected)
        << mode << " " << key << " " << text;
  }
  EXPECT_EQ(variableKey, "KELDRIM$GREETING$KELDRIM");
}

TEST_F(TranslationFolder, DialogTextsNeedOwnerAndKey) {
  writeTables("German", {
                            {"welcome", "Label1", "Willkommen", ""},
                            {"licence", "Label1", "Lizenz", ""},
                            {"WELCOME", "label1", "zweiter", ""},
                        });
  TranslationTables tables;
  ASSERT_TRUE(tables.load(folder_.string(), "Norla", "German"));
  EXPECT_EQ(tables.dialogText("Welcome", "LABEL1"), "Willkommen");
  EXPECT_EQ(tables.dialogText("licence", "Label1"), "Lizenz");
  EXPECT_EQ(tables.dialogText("finish", "Label1"), std::nullopt);
  EXPECT_EQ(tables.dialogText("welcome", "Label2"), std::nullopt);
}

TEST_F(TranslationFolder, FailedLoadKeepsThePreviousRows) {
  writeTables("German", {{"", kLine, "Hallo", "Hello"}});
  TranslationTables tables;
  ASSERT_TRUE(tables.load(folder_.string(), "Norla", "German"));

  const std::pair<std::string, std::string> failing[] = {
      {"Norla", "French"},          // no text table
      {"Other", "German"},          // no key table for this title
      {"Norla", "..\\..\\German"},  // language names must not lead out of the folder
      {"Norla", "../German"},      {"Norla", "C:German"}, {"Norla", ".."}, {"sub/Norla", "German"},
  };
  for (const auto& [title, language] : failing) {
    EXPECT_FALSE(tables.load(folder_.string(), title, language)) << title << " " << language;
    EXPECT_EQ(tables.firstRowOfKey(kLine), 0u);
  }
  fs::remove(folder_ / "translations.Original");
  EXPECT_FALSE(tables.load(folder_.string(), "Norla", "German"));
  fs::remove(folder_ / "translations.Map");
  EXPECT_FALSE(tables.load(folder_.string(), "Norla", "German"));
  EXPECT_EQ(*tables.text(0), "Hallo");
}

class LanguageStateTest : public TranslationFolder {
 protected:
  LanguageState state_;
  MessageTable messages_;
  LocaleSource locale_{[](bool, bool) { return 1031; }, [](int) { return std::string(); }};

  std::string check(const std::string& language) {
    return state_.check({language, folder_.string(), "Norla"}, messages_, locale_);
  }
  std::string translate(const std::string& text) {
    return TranslateCommandText(state_.tables(), text, kLine, 1, compilerVariables(""));
  }
};

TEST_F(LanguageStateTest, ReloadsOnlyWhenTheNameChangesExactly) {
  EXPECT_EQ(state_.lastLoadedLanguage(), "ZILCH");
  EXPECT_EQ(check(""), "");
  EXPECT_EQ(state_.lastLoadedLanguage(), "ZILCH");

  writeTables("German", {{"", kLine, "Hallo", "Hello"}});
  EXPECT_EQ(check("German"), "German");
  EXPECT_EQ(translate("Hello"), "Hallo");

  // One file on Windows, two here: either way "german" finds the new text.
  writeFile("translations.German", {"Guten Tag"});
  writeFile("translations.german", {"Guten Tag"});
  EXPECT_EQ(check("German"), "German");  // same name: no reload
  EXPECT_EQ(translate("Hello"), "Hallo");
  EXPECT_EQ(check("german"), "german");  // a change in letter case alone reloads
  EXPECT_EQ(translate("Hello"), "Guten Tag");
}

TEST_F(LanguageStateTest, FailedLoadEmptiesTheLanguageAndIsNotRetried) {
  writeTables("German", {{"", kLine, "Hallo", "Hello"}});
  ASSERT_EQ(check("German"), "German");

  EXPECT_EQ(check("French"), "");  // no text table for French
  EXPECT_EQ(state_.currentLanguage(), "");
  EXPECT_EQ(state_.lastLoadedLanguage(), "French");
  EXPECT_EQ(translate("Hello"), "Hello");  // German rows do not answer for French

  writeTables("French", {{"", kLine, "Bonjour", "Hello"}});
  EXPECT_EQ(check("French"), "French");  // the same name is not loaded again
  EXPECT_EQ(translate("Hello"), "Hello");
  EXPECT_EQ(check(""), "");
}

// A message file whose every block line reads "<tag> <line>".
std::vector<std::string> messageFile(const std::vector<std::string>& sections) {
  std::vector<std::string> lines;
  for (const std::string& section : sections) {
    if (!lines.empty()) lines.push_back(section);
    for (int n = 1; n <= kTranslationBlockLines; ++n) {
      lines.push_back(section + " " + std::to_string(n));
    }
  }
  return lines;
}

TEST_F(LanguageStateTest, SharedMessageFileFollowsTheLanguage) {
  writeTables("German", {{"", kLine, "Hallo", "Hello"}});
  writeTables("French", {{"", kLine, "Bonjour", "Hello"}});
  writeFile("shared.translations.German", messageFile({"Base", "French", "German"}));

  ASSERT_EQ(check("French"), "French");  // no shared file: tables only
  EXPECT_EQ(messages_.text(kMsgOkButton), "&OK");
  ASSERT_EQ(check("German"), "German");
  EXPECT_EQ(messages_.text(kMsgOkButton), "German 38");  // the user's section (1031)

  writeFile("shared.translations.Polish", {"cut short"});
  writeTables("Polish", {{"", kLine, "Cze\xc5\x9b\xc4\x87", "Hello"}});
  EXPECT_EQ(check("Polish"), "");  // an unreadable shared file fails the language
  EXPECT_EQ(messages_.text(kMsgOkButton), "German 38");
}

}  // namespace
}  // namespace brennic

#include "localization/script_localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "localization/translation_tables.h"
#include "script/compiled_script.h"
#include "script/text_case.h"
#include "script/variable_manager.h"
#include "script/variable_store.h"

namespace brennic {
namespace {

namespace fs = std::filesystem;

const std::string kGreetingLine = "{00000000-0000-0000-0000-000000000001}";
const std::string kFarewellLine = "{00000000-0000-0000-0000-000000000002}";
const std::string kSetLine = "{00000000-0000-0000-0000-000000000003}";

CompiledScript script(const std::string& locMode) {
  ScriptSections sections;
  sections.commands = {"Localization Variable", "Localization Variable", "Set Variable"};
  sections.identifiers = {kGreetingLine, kFarewellLine, kSetLine};
  sections.flags = {"", "", ""};
  sections.mediaBlocks = {"", "", ""};
  sections.parameters = {kGreetingLine, "$GREETING$", "Hello $NAME$",  //
                         kFarewellLine, "farewell",   "Bye",           //
                         kSetLine,      "TEXT",       "Hello"};
  sections.title = "Norla";
  sections.compilerVariables = {"PRODUCT", "Norla"};
  if (!locMode.empty()) {
    sections.compilerVariables.push_back("LOCMODE");
    sections.compilerVariables.push_back(locMode);
  }
  return CompiledScript(std::move(sections));
}

class ScriptLocalizationTest : public ::testing::Test {
 protected:
  fs::path folder_ = fs::path(::testing::TempDir()) / "script_localization_test";
  TVariableManager variables_;

  void SetUp() override {
    processLanguageState().reset();
    processMessageTable().reset();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    writeFile("translations.Map", {"", "", ""});
    writeFile("Norla.mtx",
              {LocalizationVariableKey("GREETING"), LocalizationVariableKey("farewell"), kSetLine});
    writeFile("translations.German", {"Hallo $NAME$ von #PRODUCT#", "Tschuess", "Hallo"});
    writeFile("translations.Original", {"Hello $NAME$", "Bye", "Hello"});
    variables_.SetValue("SUPPORTDIR", folder_.string());
    variables_.SetValue("NAME", "Ann");
  }
  void TearDown() override {
    processLanguageState().reset();
    fs::remove_all(folder_);
  }

  void writeFile(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream out(folder_ / name, std::ios::binary);
    for (const auto& line : lines) out << line << "\r\n";
  }

  std::string spellingOf(const std::string& name) {
    std::vector<std::string> all;
    variables_.ListAll(all);
    for (std::size_t i = 0; i + 1 < all.size(); i += 2) {
      if (equalsIgnoringAsciiCase(all[i], name)) return all[i];
    }
    return {};
  }
};

TEST_F(ScriptLocalizationTest, LanguageVariableFollowsTheLoad) {
  const CompiledScript compiled = script("");
  CheckLanguageChange(variables_, compiled);
  EXPECT_TRUE(VariableExists(variables_, "LANGUAGE"));  // defined, empty
  EXPECT_FALSE(TranslationActive());
  EXPECT_EQ(TranslateLineText(compiled, 2, "Hello", 1), "Hello");

  variables_.SetValue("LANGUAGE", "German");
  CheckLanguageChange(variables_, compiled);
  EXPECT_EQ(GetVariable(variables_, "LANGUAGE"), "German");
  EXPECT_TRUE(TranslationActive());
  EXPECT_EQ(TranslateLineText(compiled, 2, "Hello", 1), "Hallo");

  variables_.SetValue("LANGUAGE", "Klingon");
  CheckLanguageChange(variables_, compiled);
  EXPECT_EQ(GetVariable(variables_, "LANGUAGE"), "");
  EXPECT_FALSE(TranslationActive());
}

TEST_F(ScriptLocalizationTest, LocalizationVariableIsTranslatedUnderItsOwnKey) {
  const CompiledScript compiled = script("VarsOnly");
  variables_.SetValue("LANGUAGE", "German");
  CheckLanguageChange(variables_, compiled);
  ASSERT_TRUE(TranslationActive());

  LocalizationVariableCommand(compiled, variables_, 0);
  EXPECT_EQ(GetVariable(variables_, "GREETING"), "Hallo Ann von Norla");
  LocalizationVariableCommand(compiled, variables_, 1);
  EXPECT_EQ(GetVariable(variables_, "FAREWELL"), "Tschuess");
  EXPECT_EQ(spellingOf("farewell"), "FAREWELL");  // created under the upper-case name

  // Only localization variables are translated in this mode.
  EXPECT_EQ(TranslateCommandText(compiled, "Hello", kSetLine, 1), "Hello");
}

TEST_F(ScriptLocalizationTest, LocalizationVariableWithoutLanguageIsOnlyExpanded) {
  const CompiledScript compiled = script("");
  CheckLanguageChange(variables_, compiled);
  LocalizationVariableCommand(compiled, variables_, 0);
  EXPECT_EQ(GetVariable(variables_, "GREETING"), "Hello Ann");
}

TEST(LocalizationCommandsTest, DispatchFindsLocalizationVariable) {
  DispatchTable table;
  table.add(localizationCommands());
  const CommandEntry* entry = table.find("Localization Variable");
  ASSERT_NE(entry, nullptr);
  EXPECT_NE(entry->handler, nullptr);
}

}  // namespace
}  // namespace brennic

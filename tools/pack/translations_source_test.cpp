#include "tools/pack/translations_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "localization/message_table.h"
#include "localization/translation_tables.h"
#include "tools/pack/script_source.h"

namespace brennic::pack {
namespace {

namespace fs = std::filesystem;

const std::string kLine = "{902DC98C-BD91-44CD-8D37-297BDB3DE521}";

const std::string kSource = R"(; Norla translations
title = Norla
languages = German | French

[line {902DC98C-BD91-44CD-8D37-297BDB3DE521}]
1.original = Welcome to $TITLE$
1.German   = Willkommen bei $TITLE$
1.french   = Bienvenue dans $TITLE$
2.original = ^sPress Next = continue
2.German   = ^sWeiter = fortfahren

[variable GREETING]
original = Hello
German = Hallo

[dialog welcome]
Label1.original = Welcome
Label1.German = Willkommen
Button1.original = &Next
Button1.French = &Suivant

[messages German]
23 = Wirklich abbrechen?
81 = &OK
)";

TEST(TranslationSourceTest, WrittenTablesAnswerTheEnginesLookups) {
  const fs::path folder = fs::path(::testing::TempDir()) / "translations_source_test";
  fs::remove_all(folder);
  writeTranslationFiles(parseTranslationSource(kSource, "norla.trs"), folder);

  TranslationTables german;
  ASSERT_TRUE(german.load(folder.string(), "Norla", "German"));
  const auto none = [](std::string_view text) { return std::string(text); };
  EXPECT_EQ(TranslateCommandText(german, "Welcome to $TITLE$", kLine, 1, none),
            "Willkommen bei $TITLE$");
  EXPECT_EQ(TranslateCommandText(german, "x", kLine, 2, none), " Weiter = fortfahren");
  EXPECT_EQ(TranslateCommandText(german, "Hello", LocalizationVariableKey("greeting"), 1, none),
            "Hallo");
  EXPECT_EQ(german.dialogText("welcome", "Label1"), "Willkommen");
  EXPECT_EQ(german.dialogText("welcome", "Button1"), "&Next");  // falls back to the original

  TranslationTables french;
  ASSERT_TRUE(french.load(folder.string(), "Norla", "French"));
  EXPECT_EQ(TranslateCommandText(french, "x", kLine, 1, none), "Bienvenue dans $TITLE$");
  EXPECT_EQ(TranslateCommandText(french, "x", kLine, 2, none), " Press Next = continue");
  EXPECT_EQ(french.dialogText("WELCOME", "button1"), "&Suivant");

  // NEWONLY compares with the untranslated table.
  const auto newOnly = [](std::string_view text) {
    return text == "#LOCMODE#" ? std::string("NEWONLY") : std::string(text);
  };
  EXPECT_EQ(TranslateCommandText(german, "Welcome to $TITLE$", kLine, 1, newOnly),
            "Willkommen bei $TITLE$");

  MessageTable messages;
  ASSERT_TRUE(messages.loadFile((folder / "shared.translations.German").string(), "French"));
  EXPECT_EQ(messages.text(kMsgConfirmCancel), "Wirklich abbrechen?");
  EXPECT_EQ(messages.text(kMsgProxyInformation), " Proxy Information (optional) ");  // default
  EXPECT_FALSE(fs::exists(folder / "shared.translations.French"));
  fs::remove_all(folder);
}

TEST(TranslationSourceTest, MalformedSourcesNameFileAndLine) {
  const std::string header = "title = Norla\nlanguages = German\n";
  const std::pair<std::string, std::string> cases[] = {
      {"languages = German\n[variable A]\noriginal = x\n", "no title"},
      {"title = ../Norla\n", ":1: the title"},
      {"title = Norla\nlanguages = German | Original\n", ":2: \"Original\" cannot"},
      {"title = Norla\nlanguages = shared\n", "cannot be a language"},
      {"title = Norla\nlanguages = ..\\German\n", "cannot be a language"},
      {"title = Norla\nlanguages = German | german\n", "given twice"},
      {"title = Norla\n[variable A]\n", ":2: declare the languages"},
      {header + "[line X]\n1.original = a\n3.original = c\n", ":5: X: slot 2 has no original"},
      {header + "[line X]\n1.German = a\n", "slot 1 has no original"},
      {header + "[line X]\n", ":3: line X has no texts"},
      {header + "[line X]\n0.original = a\n", ":4: slot \"0\""},
      {header + "[line X]\n1.Klingon = a\n", ":4: unknown language \"Klingon\""},
      {header + "[line X]\n1.original = a\n[line x]\n1.original = b\n", ":5: line x given twice"},
      {header + "[variable A]\noriginal = a\noriginal = b\n",
       ":5: variable A: original given twice"},
      {header + "[dialog d]\nLabel1 = a\n", ":4: expected CONTROL.LANGUAGE"},
      {header + "[messages German]\n95 = a\n", ":4: message \"95\""},
      {header + "[messages original]\n1 = a\n", "not for the original"},
      {header + "[table x]\n", ":3: unknown section kind"},
      {header + "[line X]\nno equals sign\n", ":4: expected SUBJECT = TEXT"},
      {header + "colour = blue\n", ":3: unknown setting"},
  };
  for (const auto& [text, expected] : cases) {
    try {
      parseTranslationSource(text, "t.trs");
      ADD_FAILURE() << "accepted: " << text;
    } catch (const SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(expected), std::string::npos)
          << e.what() << "\nexpected: " << expected;
      EXPECT_EQ(std::string(e.what()).rfind("t.trs:", 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace brennic::pack

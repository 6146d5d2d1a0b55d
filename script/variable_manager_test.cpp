#include "script/variable_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brennic {
namespace {

TEST(VariableManager, IsTrueAndBoolText) {
  const struct {
    const char* text;
    bool expected;
  } cases[] = {{"true", true}, {"TRUE", true}, {"True", true},   {"-1", true},   {"1", false},
               {"yes", false}, {"", false},    {" TRUE", false}, {"-1 ", false}, {"FALSE", false}};
  for (const auto& c : cases) EXPECT_EQ(IsTrue(c.text), c.expected) << c.text;
  EXPECT_EQ(BoolText(true), "TRUE");
  EXPECT_EQ(BoolText(false), "FALSE");
}

TEST(VariableManager, StripReference) {
  const struct {
    const char* text;
    const char* name;
  } cases[] = {{"$A$", "A"}, {"A", ""},  {"$A$B$", ""}, {"$", ""},
               {"$$", ""},   {"$A", ""}, {"A$", ""},    {"$TARGET DIR$", "TARGET DIR"}};
  for (const auto& c : cases) EXPECT_EQ(StripReference(c.text), c.name) << c.text;
}

TEST(VariableManager, ReferencedNameTakesBareNamesAndSingleReferences) {
  EXPECT_EQ(referencedName("$TARGETDIR$"), "TARGETDIR");
  EXPECT_EQ(referencedName("TARGETDIR"), "TARGETDIR");
  EXPECT_EQ(referencedName("$A$B$"), "$A$B$");
  EXPECT_EQ(referencedName(""), "");
}

TEST(VariableManager, ReadReference) {
  TVariableManager store;
  store.SetValue("A", "x");
  store.SetValue("C", "$A$/$B$");
  store.SetValue("EMPTY", "");
  EXPECT_EQ(ReadReference(store, "$C$"), "x/$B$");
  EXPECT_EQ(ReadReference(store, "c"), "x/$B$");
  EXPECT_EQ(ReadReference(store, "$EMPTY$"), "");
  EXPECT_EQ(ReadReference(store, "$NEVER$"), "$ZETHNX$");
  EXPECT_EQ(ReadReference(store, "NEVER"), "$ZETHNX$");
  EXPECT_EQ(ReadReferenceOrEmpty(store, "$NEVER$"), "");
  EXPECT_EQ(ReadReferenceOrEmpty(store, "$A$"), "x");
  EXPECT_FALSE(VariableExists(store, "NEVER"));
  EXPECT_EQ(GetVariable(store, "NEVER"), "");
}

TEST(VariableManager, SilentRunKeepsCommandLineValues) {
  for (bool silent : {false, true}) {
    SCOPED_TRACE(silent ? "silent" : "interactive");
    TVariableManager store;
    store.setRunSettings({silent, {{"TARGETDIR", "C:\\App"}, {"NEWONE", "cmd"}}});
    DefineVariable(store, "TARGETDIR", "", kContextPreInitialization);
    SetVariable(store, "TARGETDIR", "C:\\App", kContextInjectOverride);
    EXPECT_EQ(GetVariable(store, "TARGETDIR"), "C:\\App");

    SetVariable(store, "targetdir", "D:\\Script", actionContext("Set Variable"));
    DefineVariable(store, "TARGETDIR", "E:\\Define", kContextInitialization);
    EXPECT_EQ(GetVariable(store, "TARGETDIR"), silent ? "C:\\App" : "E:\\Define");

    // The override itself may still be re-applied.
    SetVariable(store, "TARGETDIR", "C:\\Again", kContextInjectOverride);
    EXPECT_EQ(GetVariable(store, "TARGETDIR"), "C:\\Again");

    // Protection applies to existing variables only; others are unaffected.
    SetVariable(store, "NEWONE", "script", actionContext("Set Variable"));
    EXPECT_EQ(GetVariable(store, "NEWONE"), "script");
    SetVariable(store, "OTHER", "1", kContextBootstrap);
    SetVariable(store, "OTHER", "2", kContextBootstrap);
    EXPECT_EQ(GetVariable(store, "OTHER"), "2");
  }
}

TEST(VariableManager, DefineAndSetIgnoreEmptyNames) {
  TVariableManager store;
  DefineVariable(store, "", "x", kContextInitialization);
  SetVariable(store, "", "x", kContextInitialization);
  EXPECT_EQ(store.Count(), 0u);
  EXPECT_EQ(actionContext("Set Variable"), "Set Variable Action");
}

TEST(VariableManager, SaveAndRestoreVariables) {
  TVariableManager store;
  store.SetValue("A", "x y");
  store.SetValue("B", "");
  const std::string saved = SaveVariables(store);
  EXPECT_NE(saved.find("A,\"x y\""), std::string::npos) << saved;

  store.SetValue("GONE", "1");
  RestoreVariables(store, saved);
  EXPECT_EQ(store.Count(), 2u);
  EXPECT_EQ(store.GetValue("A"), "x y");
  EXPECT_TRUE(store.Exists("B"));
  EXPECT_EQ(store.GetValue("B"), "");
  EXPECT_FALSE(store.Exists("GONE"));

  // A last entry without a value is dropped.
  RestoreVariables(store, "P,1,Q");
  EXPECT_EQ(store.Count(), 1u);
  EXPECT_EQ(store.GetValue("P"), "1");
}

TEST(VariableManager, LineBreakTokens) {
  EXPECT_EQ(LineBreaksToToken("a\r\nb\nc\r\n"), "a$NEWLINE$b\nc$NEWLINE$");
  EXPECT_EQ(TokenToLineBreaks("a$newline$b$NewLine$$NEWLINE$c$NEWLINE"), "a\r\nb\r\n\r\nc$NEWLINE");
  EXPECT_EQ(TokenToLineBreaks("$$NEWLINE$"), "$\r\n");
  EXPECT_EQ(TokenToLineBreaks(LineBreaksToToken("x\r\n\r\ny")), "x\r\n\r\ny");
}

}  // namespace
}  // namespace brennic

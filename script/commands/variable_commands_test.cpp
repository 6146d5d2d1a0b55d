#include "script/commands/variable_commands.h"

#include <gtest/gtest.h>

#include "script/commands/remembered_variables.h"
#include "script/handler_context.h"
#include "script/host.h"
#include "script/recording_progress_dialogs.h"
#include "script/run_context.h"
#include "script/script_builder.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

class TestControl : public ScriptControl {
 public:
  bool wizardActive() const override { return false; }
  void reportDialogResult(DialogResult) override {}
  void terminateScript(std::optional<int> exitCode) override {
    terminated = true;
    code = exitCode;
  }
  std::string translate(std::size_t, std::string_view text, int slot) const override {
    return translation.empty() ? std::string(text) : translation + std::to_string(slot);
  }
  Host& host() const override { return headless; }

  bool terminated = false;
  std::optional<int> code;
  std::string translation;
  mutable HeadlessHost headless;
};

class VariableCommandsTest : public ::testing::Test {
 protected:
  void run(const std::string& command, std::vector<std::string> parameters) {
    const CompiledScript script = buildScript({{command, std::move(parameters)}});
    DispatchTable table;
    table.add(variableCommands());
    const CommandEntry* entry = table.find(command);
    ASSERT_NE(entry, nullptr) << command;
    HandlerContext context(script, runContext, control, 0);
    entry->handler(context);
  }
  std::string get(std::string_view name) { return GetVariable(variables, name); }

  RunContext runContext;
  TVariableManager& variables = runContext.variables();
  TestControl control;
};

TEST_F(VariableCommandsTest, SetVariableTargetsAndRememberedNames) {
  variables.SetValue("TARGETDIR", "old");
  variables.SetValue("HOME", "C:\\Users");
  run("Set Variable", {"$TARGETDIR$", "$HOME$\\App"});
  EXPECT_EQ(get("TARGETDIR"), "C:\\Users\\App");
  EXPECT_FALSE(VariableExists(variables, "$TARGETDIR$"));

  run("Set Variable", {"Keep$ZETH$ZETH$TRUE", "1"});
  run("Set Variable", {"KEEP$ZETH$ZETH$TRUE", "2"});
  run("Set Variable", {"Other$ZETH$ZETH$FALSE", "3"});
  run("Set Variable", {"Lower$ZETH$ZETH$true", "4"});
  EXPECT_EQ(get("KEEP"), "2");
  EXPECT_EQ(get("OTHER"), "3");
  EXPECT_EQ(runContext.state<RememberedVariables>().names(), std::vector<std::string>{"Keep"});
}

TEST_F(VariableCommandsTest, SetVariableTranslatesOnlyWithALanguage) {
  variables.SetValue("NAME", "Norla");
  control.translation = "$NAME$ slot ";
  run("Set Variable", {"A", "text"});
  EXPECT_EQ(get("A"), "text");
  variables.SetValue("LANGUAGE", "German");
  run("Set Variable", {"A", "text"});
  EXPECT_EQ(get("A"), "Norla slot 1");
}

TEST_F(VariableCommandsTest, SetVariableOfProgressShowsItAtOnce) {
  const ProgressState& progress = runContext.state<ProgressState>();
  RecordingProgressDialogs dialogs(&progress);
  runContext.state<ProgressDialogsLink>().dialogs = &dialogs;
  run("Set Variable", {"PROGRESS", "40"});
  run("Set Variable", {"progresstext", "Copying"});
  run("Set Variable", {"OTHER", "x"});
  // Shown as a worker's progress: the worker-active flag stands during the
  // call only; the cancel flag is not published.
  using Update = RecordingProgressDialogs::Update;
  EXPECT_EQ(dialogs.updates, (std::vector<Update>{{"", false, 0, 100, 40, true},
                                                  {"Copying", false, 0, 100, 40, true}}));
  EXPECT_FALSE(progress.workerActive);
  EXPECT_THROW(run("Set Variable", {"PROGRESS", "half"}), ScriptRuntimeError);
  EXPECT_EQ(dialogs.updates.size(), 2u);
  EXPECT_FALSE(progress.workerActive);
}

TEST_F(VariableCommandsTest, ParseStringWritesNamedResultsOnly) {
  variables.SetValue("SRC", "C:\\\\a.b.c");
  run("Parse String", {"$SRC$", ".", "left", "", "1", "FALSE", "FALSE"});
  EXPECT_EQ(get("LEFT"), "C:\\a.b");
  EXPECT_TRUE(VariableExists(variables, "LEFT"));
  std::vector<std::string> all;
  variables.ListAll(all);
  EXPECT_EQ(all.size(), 4u);  // SRC and LEFT only
  EXPECT_THROW(run("Parse String", {"a", ".", "L", "R", "one", "FALSE", "FALSE"}),
               ScriptRuntimeError);
}

TEST_F(VariableCommandsTest, ReplaceStringMatchesLineBreaksAsTokens) {
  variables.SetValue("TEXT", "a$NEWLINE$b$NEWLINE$c");
  run("Replace String", {"$TEXT$", "$NEWLINE$", ", ", "FALSE", "TRUE"});
  EXPECT_EQ(get("TEXT"), "a, b, c");
  variables.SetValue("TEXT", "xabcxABC");
  run("Replace String", {"TEXT", "ABC", "-", "TRUE", "FALSE"});
  EXPECT_EQ(get("TEXT"), "x-xABC");
}

TEST_F(VariableCommandsTest, CaseAndPathCommandsNormaliseTheValue) {
  variables.SetValue("DIR", "$ROOT$\\\\Sub");
  variables.SetValue("ROOT", "C:");
  run("Convert Case", {"DIR", "TRUE"});
  EXPECT_EQ(get("DIR"), "C:\\SUB");
  variables.SetValue("FILE", "C:\\\\a\\b.txt");
  run("Extract Path", {"FILE", "3"});
  EXPECT_EQ(get("FILE"), "C:\\a\\");
  EXPECT_THROW(run("Extract Path", {"FILE", "name"}), ScriptRuntimeError);
  // Code 6 collapses the pair the normalisation keeps in front.
  variables.SetValue("SHARE", "\\\\srv\\\\share");
  run("Extract Path", {"SHARE", "6"});
  EXPECT_EQ(get("SHARE"), "\\srv\\share");
}

TEST_F(VariableCommandsTest, MathematicsDefinesItsResultAndEmptiesItOnFailure) {
  variables.SetValue("A", "-7");
  run("Mathematics", {"$A$", "2", "3", "quotient"});
  EXPECT_EQ(get("QUOTIENT"), "-3");
  run("Mathematics", {"$A$", "0", "3", "QUOTIENT"});
  EXPECT_TRUE(VariableExists(variables, "QUOTIENT"));
  EXPECT_EQ(get("QUOTIENT"), "");
  run("Mathematics", {"65", "", "12", "CHAR"});
  EXPECT_EQ(get("CHAR"), "A");
}

TEST_F(VariableCommandsTest, EvaluateExpressionQuotesInsertedValues) {
  variables.SetValue("A", "x y");
  run("Evaluate Expression", {"$A$ = \"x y\" and (\"1\" < \"2\")", "R"});
  EXPECT_EQ(get("R"), "TRUE");
  run("Evaluate Expression", {"$A$ = x", "R"});
  EXPECT_EQ(get("R"), "ERROR");
}

TEST_F(VariableCommandsTest, TerminationCommands) {
  run("Terminate Install", {});
  EXPECT_TRUE(control.terminated);
  EXPECT_EQ(control.code, std::nullopt);
  variables.SetValue("CODE", "1603");
  run("Terminate with Exit Code", {"$CODE$"});
  EXPECT_EQ(control.code, 1603);
  run("Terminate with Exit Code", {"abc"});
  EXPECT_EQ(control.code, 0);
}

}  // namespace
}  // namespace brennic

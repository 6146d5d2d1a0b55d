#include "script/interpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "script/dispatch_table.h"
#include "script/host.h"
#include "script/recording_progress_dialogs.h"
#include "script/run_context.h"
#include "script/script_builder.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

// What the test handlers below see and record; one per test.
struct World {
  std::vector<std::string> trace;
  // The dialog result provider: what the user answers, dialog by dialog.
  std::deque<DialogResult> dialogAnswers;
  std::vector<std::string> shownDialogs;
};
World* world = nullptr;

// "Set Variable": 1 name, 2 value (expanded).
void setVariable(HandlerContext& c) { c.setResult(c.parameter(1), c.expandedParameter(2)); }
// "Trace": records parameter 1, expanded.
void traceLine(HandlerContext& c) { world->trace.push_back(c.expandedParameter(1)); }
// "Fail": a handler error with parameter 1 as its text.
void failLine(HandlerContext& c) { HandlerContext::fail(c.parameter(1)); }
// "Stop": ends the script with parameter 1 as exit code.
void stopScript(HandlerContext& c) { c.control().terminateScript(std::stoi(c.parameter(1))); }

// "Display Dialog" as the dialog command drives it: 1 name, 2 result variable,
// 4 skip variable, 6 skip value. The answer comes from the provider.
void displayDialog(HandlerContext& c) {
  const std::string skipVariable = c.parameter(4);
  if (!skipVariable.empty()) {
    if (IsTrue(GetVariable(c.variables(), referencedName(skipVariable))) ==
        IsTrue(c.parameter(6))) {
      return;
    }
  }
  world->shownDialogs.push_back(c.parameter(1));
  const DialogResult answer = world->dialogAnswers.front();
  world->dialogAnswers.pop_front();
  const char* text = answer == DialogResult::kNext   ? "NEXT"
                     : answer == DialogResult::kBack ? "BACK"
                                                     : "CANCEL";
  c.setResult(c.parameter(2), text);
  c.control().reportDialogResult(answer);
}

constexpr CommandEntry kTestCommands[] = {
    {"Set Variable", setVariable},
    {"Trace", traceLine},
    {"Fail", failLine},
    {"Stop", stopScript},
    {"Display Dialog", displayDialog},
};

class RecordingLog : public TraceLogSink {
 public:
  void write(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

class InterpreterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = &state;
    dispatch.add(kTestCommands);
    services.log = &log;
  }
  void TearDown() override { world = nullptr; }

  RunResult run(const std::vector<ScriptLine>& lines) {
    script = buildScript(lines);
    return RunScript(script, context, dispatch, host, services, "C:\\support\\setup.msi");
  }

  World state;
  CompiledScript script;
  RunContext context;
  TVariableManager& variables = context.variables();
  DispatchTable dispatch;
  HeadlessHost host;
  InterpreterServices services;
  RecordingLog log;
};

ScriptLine set(std::string name, std::string value) { return {"Set Variable", {name, value}}; }
ScriptLine trace(std::string text) { return {"Trace", {text}}; }
ScriptLine ifEquals(std::string name, std::string value) {
  return {"If", {name, "0", value, "FALSE"}};
}
ScriptLine elseIfEquals(std::string name, std::string value) {
  return {"Else If", {name, "0", value, "FALSE"}};
}
ScriptLine line(std::string command) { return {command, {}}; }
ScriptLine dialog(std::string name, std::string skipVariable = "", std::string skipValue = "") {
  return {"Display Dialog", {name, "WIZARD", "TRUE", skipVariable, "", skipValue}};
}

using Trace = std::vector<std::string>;

TEST_F(InterpreterTest, BlockMatchingRunsExactlyTheTakenBranch) {
  struct Case {
    const char* name;
    std::vector<ScriptLine> lines;
    Trace expected;
  };
  const std::vector<Case> cases = {
      {"false If, two true Else If: only the first Else If branch",
       {set("X", "1"), ifEquals("X", "2"), trace("if"), elseIfEquals("X", "1"), trace("first"),
        elseIfEquals("X", "1"), trace("second"), line("Else"), trace("else"), line("End"),
        trace("after")},
       {"first", "after"}},
      {"the same nested inside the taken branch of another If",
       {set("X", "1"), ifEquals("X", "1"), trace("outer"), ifEquals("X", "2"), trace("if"),
        elseIfEquals("X", "1"), trace("first"), elseIfEquals("X", "1"), trace("second"),
        line("End"), trace("outer tail"), line("Else"), trace("outer else"), line("End")},
       {"outer", "first", "outer tail"}},
      {"false If without Else, then a taken If: its Else If is skipped",
       {set("X", "1"), ifEquals("X", "2"), trace("no"), line("End"), ifEquals("X", "1"),
        trace("yes"), elseIfEquals("X", "1"), trace("else if"), line("End"), trace("after")},
       {"yes", "after"}},
      {"Else runs after a false If and is skipped after a true one",
       {set("X", "1"), ifEquals("X", "2"), trace("a"), line("Else"), trace("b"), line("End"),
        ifEquals("X", "1"), trace("c"), line("Else"), trace("d"), line("End")},
       {"b", "c"}},
      {"a skipped nested block does not end the outer one",
       {set("X", "1"), ifEquals("X", "2"), ifEquals("X", "1"), trace("inner"), line("Else"),
        trace("inner else"), line("End"), line("Else"), trace("outer else"), line("End")},
       {"outer else"}},
      {"a disabled End inside a block is not counted",
       {set("X", "1"),
        ifEquals("X", "2"),
        trace("a"),
        {"End", {}, true},
        trace("b"),
        line("End"),
        trace("after")},
       {"after"}},
      {"an Ignore line inside a block is passed over and never runs",
       {set("X", "1"),
        ifEquals("X", "1"),
        {"Ignore", {"ignored"}},
        trace("a"),
        line("End"),
        ifEquals("X", "2"),
        {"Ignore", {}},
        trace("b"),
        line("End"),
        trace("after")},
       {"a", "after"}},
      {"a stray Else at depth 0 skips to the next End",
       {set("X", "1"), trace("a"), line("Else"), trace("b"), line("End"), trace("c"),
        ifEquals("X", "1"), trace("d")},
       {"a", "c", "d"}},
      {"a disabled If opens no block",
       {set("X", "1"),
        ifEquals("X", "2"),
        {"If", {"X", "0", "1", "FALSE"}, true},
        trace("a"),
        line("Else"),
        trace("b"),
        line("End")},
       {"b"}},
      {"unknown command names have no effect",
       {trace("a"), {"Code Folding Region", {"x"}}, {"Compiler Variable End", {}}, trace("b")},
       {"a", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.trace.clear();
    const RunResult result = run(c.lines);
    EXPECT_EQ(result.outcome, RunOutcome::kCompleted) << result.errorText;
    EXPECT_EQ(state.trace, c.expected);
  }
}

TEST_F(InterpreterTest, NamesWithoutHandlerAreLoggedOncePerRun) {
  // Each name once, when its first line is passed over: a loop reaches the
  // same lines twice, and a disabled line is never reached.
  const RunResult result = run({set("N", "0"),
                                {"Label", {"again"}},
                                {"Code Folding Region", {"x"}},
                                set("N", "$N$1"),
                                {"Install Files", {"a", "b", "c"}},
                                {"Code Folding Region", {"y"}},
                                ifEquals("N", "01"),
                                {"GoTo Label", {"again"}},
                                line("End"),
                                {"Reboot Computer", {}, true},
                                trace("done")});
  EXPECT_EQ(result.outcome, RunOutcome::kCompleted) << result.errorText;
  EXPECT_EQ(state.trace, Trace{"done"});
  const auto zeth = std::find(log.lines.begin(), log.lines.end(), "    <zeth>");
  ASSERT_NE(zeth, log.lines.end());
  EXPECT_EQ(std::vector<std::string>(zeth + 1, zeth + 3),
            (std::vector<std::string>{
                "    No handler for \"Code Folding Region\": its lines are passed over",
                "    No handler for \"Install Files\": its lines are passed over"}));
  EXPECT_EQ(*(zeth + 3), "    </zeth>");
}

TEST_F(InterpreterTest, GoToLabelLoopsAndResetsTheBranchDepth) {
  // A counted loop through a label; the jump out of two nested "If" blocks
  // leaves the depth at 0, so the "Else If" after the label is evaluated like
  // "If" instead of ending a branch.
  const RunResult result = run({
      set("N", "0"),
      {"Label", {"again"}},
      set("N", "$N$1"),
      trace("$N$"),
      ifEquals("N", "0111"),
      ifEquals("N", "0111"),
      {"GoTo Label", {"Tail"}},
      line("End"),
      line("End"),
      {"GoTo Label", {"AGAIN"}},
      {"Label", {"tail"}},
      elseIfEquals("N", "0111"),
      trace("evaluated"),
      line("End"),
      ifEquals("N", "0111"),
      trace("end"),
  });
  EXPECT_EQ(result.outcome, RunOutcome::kCompleted) << result.errorText;
  EXPECT_EQ(state.trace, (Trace{"01", "011", "0111", "evaluated", "end"}));
}

TEST_F(InterpreterTest, WizardLoopFollowsTheDialogResults) {
  using R = DialogResult;
  struct Case {
    const char* name;
    std::vector<R> answers;
    Trace shown;
    const char* wizard;
  };
  const std::vector<Case> cases = {
      {"Next three times leaves forward",
       {R::kNext, R::kNext, R::kNext},
       {"d1", "d2", "d3"},
       "NEXT"},
      {"Back from the first dialog leaves the loop",
       {R::kNext, R::kNext, R::kBack, R::kBack, R::kBack},
       {"d1", "d2", "d3", "d2", "d1"},
       "BACK"},
      {"Cancel leaves at once", {R::kNext, R::kCancel}, {"d1", "d2"}, "CANCEL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state = World{};
    state.dialogAnswers.assign(c.answers.begin(), c.answers.end());
    const RunResult result = run({trace("before"),
                                  line("Wizard Loop"),
                                  dialog("d1"),
                                  {"Comment", {"x"}},
                                  dialog("d2"),
                                  dialog("d3"),
                                  line("End"),
                                  trace("after $WIZARD$")});
    EXPECT_EQ(result.outcome, RunOutcome::kCompleted) << result.errorText;
    EXPECT_EQ(state.shownDialogs, c.shown);
    EXPECT_EQ(state.trace, (Trace{"before", std::string("after ") + c.wizard}));
    EXPECT_TRUE(state.dialogAnswers.empty());
  }
}

TEST_F(InterpreterTest, WizardLoopStepsOverSkippedAndDisabledDialogs) {
  using R = DialogResult;
  state.dialogAnswers = {R::kNext, R::kNext, R::kBack, R::kBack, R::kNext, R::kNext, R::kNext};
  const RunResult result = run({
      set("SKIP", "TRUE"),
      line("Wizard Loop"),
      dialog("d1"),
      dialog("skipped", "$SKIP$", "TRUE"),
      {"Display Dialog", {"disabled", "WIZARD", "TRUE", "", "", ""}, true},
      {"End", {}, true},
      dialog("d2"),
      dialog("d3"),
      line("End"),
      trace("after"),
  });
  EXPECT_EQ(result.outcome, RunOutcome::kCompleted) << result.errorText;
  EXPECT_EQ(state.shownDialogs, (Trace{"d1", "d2", "d3", "d2", "d1", "d2", "d3"}));
  EXPECT_EQ(state.trace, Trace{"after"});
}

TEST_F(InterpreterTest, HandlerErrorStopsAtItsLineWithTheLineNumber) {
  std::vector<ScriptLine> lines;
  for (int i = 1; i <= 11; ++i) lines.push_back(trace(std::to_string(i)));
  lines.push_back({"Fail", {"Disk on fire"}});
  lines.push_back(trace("13"));
  const RunResult result = run(lines);
  EXPECT_EQ(result.outcome, RunOutcome::kRuntimeError);
  EXPECT_EQ(result.errorLine, 12u);
  EXPECT_EQ(state.trace.size(), 11u);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Runtime error in setup script:\r\rLine 12: Disk on fire");
  EXPECT_EQ(host.messages[0].caption, "Brennic Wizard");
  EXPECT_EQ(host.messages[0].icon, MessageBoxIcon::kError);
  // The normal end is not logged after a runtime error.
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "    </zeth>"), 0);
}

TEST_F(InterpreterTest, SilentRunEndsOnErrorWithoutMessage) {
  variables.setRunSettings({true, {}});
  services.seedInitializationVariables = [](TVariableManager& v) {
    SetVariable(v, "SILENT", "TRUE", kContextInitialization);
  };
  const RunResult result = run({trace("a"), {"Fail", {"boom"}}, trace("b")});
  EXPECT_EQ(result.outcome, RunOutcome::kRuntimeError);
  EXPECT_EQ(result.errorLine, 2u);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(state.trace, Trace{"a"});
}

TEST_F(InterpreterTest, ParameterPastTheListIsARuntimeErrorOfTheLine) {
  // "Trace" reads parameter 1; a line without any block on the last position
  // reads empty, but a k past the list end fails.
  struct ReadFar {
    static void handler(HandlerContext& c) { (void)c.parameter(50); }
  };
  constexpr CommandEntry far[] = {{"Read Far", ReadFar::handler}};
  dispatch.add(far);
  const RunResult result = run({trace("a"), {"Read Far", {"x"}}});
  EXPECT_EQ(result.outcome, RunOutcome::kRuntimeError);
  EXPECT_EQ(result.errorLine, 2u);
}

TEST_F(InterpreterTest, TerminationEndsNormallyWithExitCode) {
  int exitSteps = 0;
  bool cacheRefreshed = false;
  services.exitScriptSteps = {[&](RunContext&) { ++exitSteps; },
                              [](RunContext&) { throw std::runtime_error("ignored"); },
                              [&](RunContext&) { ++exitSteps; }};
  services.refreshInstanceCache = [&] { cacheRefreshed = true; };
  const RunResult result = run({trace("a"), {"Stop", {"1603"}}, trace("b")});
  EXPECT_EQ(result.outcome, RunOutcome::kTerminated);
  EXPECT_EQ(result.exitCode, 1603);
  EXPECT_EQ(state.trace, Trace{"a"});
  EXPECT_EQ(exitSteps, 2);
  EXPECT_TRUE(cacheRefreshed);
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                           "    <Variables>", "    </Variables>", "    <CompileScript>",
                           "    </CompileScript>", "    <BootStrap>", "    </BootStrap>",
                           "    <zeth>", "    </zeth>", "    <ExitScript>", "    </ExitScript>"}));
}

TEST_F(InterpreterTest, ValidationFailureRunsNothing) {
  bool touched = false;
  services.bootstrap = [&] { touched = true; };
  services.refreshInstanceCache = [&] { touched = true; };
  services.exitScriptSteps = {[&](RunContext&) { touched = true; }};
  const RunResult result = run({trace("a"), line("End")});
  EXPECT_EQ(result.outcome, RunOutcome::kValidationFailed);
  EXPECT_FALSE(touched);
  EXPECT_TRUE(state.trace.empty());
  // Nothing is logged after the check but why it failed.
  ASSERT_GE(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[log.lines.size() - 2], "    <CompileScript>");
  EXPECT_EQ(log.lines.back(),
            "    Validation failed: blocks do not balance: 0 opening lines and 1 \"End\" lines");
  EXPECT_EQ(result.errorLine, 0u);

  const RunResult atLine = run({trace("a"), {"GoTo Label", {"nowhere"}}});
  EXPECT_EQ(atLine.outcome, RunOutcome::kValidationFailed);
  EXPECT_EQ(atLine.errorLine, 2u);
  EXPECT_EQ(atLine.errorText, "\"GoTo Label\" parameter 1: no label \"NOWHERE\"");
  EXPECT_EQ(log.lines.back(),
            "    Validation failed on line 2: \"GoTo Label\" parameter 1: no label \"NOWHERE\"");
}

TEST_F(InterpreterTest, SetUpRunsInOrderAndOverridesComeLast) {
  std::vector<std::string> calls;
  const auto record = [&](const char* name) { return [&calls, name] { calls.push_back(name); }; };
  services.reset64BitMode = record("64bit");
  services.clearComponentLists = record("components");
  services.seedPreInitializationVariables = [&](TVariableManager& v) {
    calls.push_back("pre");
    SetVariable(v, "TARGETDIR", "", kContextPreInitialization);
  };
  services.bootstrap = record("bootstrap");
  services.fileExists = [&](const std::string& path) {
    calls.push_back("exists " + path);
    return path.ends_with(".msp");
  };
  services.definePredefinedComponent = record("component");
  services.seedInitializationVariables = [&](TVariableManager&) { calls.push_back("init"); };
  services.preparePatchAndMaintenance = record("patch");
  services.clearResumeEntries = record("resume");
  services.deactivateInstallLines = record("deactivate");
  services.chooseLanguage = [&] {
    calls.push_back("language");
    SetVariable(variables, "TARGETDIR", "C:\\Chosen", kContextInitialization);
    return true;
  };
  variables.setRunSettings({false, {{"TARGETDIR", "C:\\Cmd"}, {"NEWONE", "v"}}});
  const RunResult result = run({trace("$TARGETDIR$ $NEWONE$")});
  EXPECT_EQ(result.outcome, RunOutcome::kCompleted);
  EXPECT_EQ(calls, (std::vector<std::string>{"64bit", "components", "pre", "bootstrap",
                                             "exists C:\\support\\setup.msi",
                                             "exists C:\\support\\setup.msp", "component", "init",
                                             "patch", "resume", "deactivate", "language"}));
  EXPECT_EQ(state.trace, Trace{"C:\\Cmd v"});
}

TEST_F(InterpreterTest, EarlyEndsOfTheSetUp) {
  int exitSteps = 0;
  services.exitScriptSteps = {[&](RunContext&) { ++exitSteps; }};
  services.fileExists = [](const std::string&) { return false; };
  EXPECT_EQ(run({trace("a")}).outcome, RunOutcome::kNoDatabase);
  EXPECT_EQ(exitSteps, 0);

  services.fileExists = nullptr;
  services.chooseLanguage = [] { return false; };
  EXPECT_EQ(run({trace("a")}).outcome, RunOutcome::kLanguageCancelled);
  EXPECT_EQ(exitSteps, 1);
  EXPECT_TRUE(state.trace.empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(InterpreterTest, EngineErrorsInALineAreNotScriptErrors) {
  // Out of memory or a broken invariant is no fault of the script line: it
  // leaves the run for start-up's unexpected-error path, after the cache
  // refresh, without the runtime-error box.
  struct Throwing {
    static void logicError(HandlerContext&) { throw std::logic_error("broken invariant"); }
    static void outOfMemory(HandlerContext&) { throw std::bad_alloc(); }
  };
  constexpr CommandEntry throwing[] = {{"Logic Error", Throwing::logicError},
                                       {"Out of Memory", Throwing::outOfMemory}};
  dispatch.add(throwing);
  int cacheRefreshes = 0;
  services.refreshInstanceCache = [&] { ++cacheRefreshes; };
  EXPECT_THROW(run({trace("a"), line("Logic Error"), trace("b")}), std::logic_error);
  EXPECT_THROW(run({line("Out of Memory")}), std::bad_alloc);
  EXPECT_EQ(cacheRefreshes, 2);
  EXPECT_EQ(state.trace, Trace{"a"});
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(InterpreterTest, ErrorEscapingTheSetUpStillRefreshesTheCache) {
  bool cacheRefreshed = false;
  services.bootstrap = [] { throw std::runtime_error("registry gone"); };
  services.refreshInstanceCache = [&] { cacheRefreshed = true; };
  EXPECT_THROW(run({trace("a")}), std::runtime_error);
  EXPECT_TRUE(cacheRefreshed);
}

TEST_F(InterpreterTest, EachLineRefreshesTheLiveState) {
  std::vector<LiveSettings> changes;
  services.liveSettingsChanged = [&](const LiveSettings& s) { changes.push_back(s); };
  host.fixedTime = 86400 * 365;
  context.state<ProgressState>().cancelFlag = true;
  const RunResult result = run({trace("$DATE$|$TIME$|$ABORT$"), set("TITLE", "Norla"),
                                set("LOGGED", "c:\\setup.log"), trace("x")});
  EXPECT_EQ(result.outcome, RunOutcome::kCompleted);
  EXPECT_EQ(state.trace[0],
            host.dateText(host.fixedTime) + "|" + host.timeText(host.fixedTime) + "|TRUE");
  // Only changes are announced: the first line, the title, the log path.
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[1].captionTitle, "Norla");
  EXPECT_EQ(changes[2].logPath, "c:\\setup.log");
  EXPECT_GE(host.pumpCount, 1);  // position 0 is a multiple of the pump interval
}

TEST_F(InterpreterTest, WindowMessagesAreHandledEvery314Lines) {
  // Positions 0, 314 and 628 of 700 lines; disabled lines are consumed too.
  std::vector<ScriptLine> lines(700, ScriptLine{"Comment", {"x"}});
  for (std::size_t i = 100; i < 200; ++i) lines[i].disabled = true;
  EXPECT_EQ(run(lines).outcome, RunOutcome::kCompleted);
  EXPECT_EQ(host.pumpCount, 3);
}

TEST_F(InterpreterTest, ProgressIsPublishedOnChangeAndMustBeAnInteger) {
  RecordingProgressDialogs window;
  window.windowOpen = true;
  context.state<ProgressDialogsLink>().dialogs = &window;
  services.seedInitializationVariables = [](TVariableManager& v) {
    SetVariable(v, "PROGRESS", "0", kContextInitialization);
    SetVariable(v, "PROGRESSTEXT", "", kContextInitialization);
  };
  const std::string published = "$ZETH_thProgressText$ $ZETH_thMin$-$ZETH_thMax$ $ZETH_thProgress$";
  RunResult result =
      run({set("PROGRESS", "0"), set("PROGRESSTEXT", "Copying"), trace(published),
           set("PROGRESS", "40"), trace(published), set("PROGRESS", "forty"), trace("c")});
  EXPECT_EQ(result.outcome, RunOutcome::kRuntimeError);
  EXPECT_EQ(result.errorLine, 7u);  // the line after the bad value
  EXPECT_EQ(state.trace, (Trace{"Copying 0-100 0", "Copying 0-100 40"}));
  // One window message after each of the two publications.
  EXPECT_EQ(host.waitCount, 2);
}

TEST_F(InterpreterTest, SixtyFourBitViewsWrapFlaggedHandlersOnly) {
  std::vector<std::string> calls;
  services.is64BitMode = [] { return true; };
  services.set64BitViews = [&](bool on) { calls.push_back(on ? "on" : "off"); };
  struct Registry {
    static void handler(HandlerContext& c) { world->trace.push_back(c.commandName()); }
  };
  constexpr CommandEntry registry[] = {
      {"Read Registry", Registry::handler, CommandFlag::kUses64BitView}};
  dispatch.add(registry);
  run({trace("t"), {"Read Registry", {"R"}}});
  EXPECT_EQ(calls, (std::vector<std::string>{"on", "off"}));
  EXPECT_EQ(state.trace, (Trace{"t", "Read Registry"}));
}

TEST(SetResult, DefinesTheUpperCasedNameAndKeepsSilentOverrides) {
  TVariableManager variables;
  SetResult(variables, "result", "x", "Read Registry");
  EXPECT_EQ(GetVariable(variables, "RESULT"), "x");
  std::vector<std::string> all;
  variables.ListAll(all);
  EXPECT_EQ(all, (std::vector<std::string>{"RESULT", "x"}));

  variables.setRunSettings({true, {{"TARGETDIR", "C:\\App"}}});
  DefineVariable(variables, "TARGETDIR", "C:\\App", kContextInjectOverride);
  SetResult(variables, "TARGETDIR", "D:\\Other", "Set Variable");
  EXPECT_EQ(GetVariable(variables, "TARGETDIR"), "C:\\App");
}

TEST(DispatchTable, RefusesANameAddedTwice) {
  struct H {
    static void first(HandlerContext&) {}
    static void second(HandlerContext&) {}
  };
  constexpr CommandEntry group[] = {{"Set Variable", H::first}, {"Trace", H::first}};
  constexpr CommandEntry clash[] = {{"Other", H::second}, {"Set Variable", H::second}};
  constexpr CommandEntry twiceInOne[] = {{"Again", H::first}, {"Again", H::second}};
  DispatchTable table;
  table.add(group);
  EXPECT_THROW(table.add(clash), std::logic_error);
  EXPECT_THROW(table.add(twiceInOne), std::logic_error);
  // A refused group leaves nothing behind.
  EXPECT_EQ(table.find("Set Variable")->handler, &H::first);
  EXPECT_EQ(table.find("Other"), nullptr);
  EXPECT_EQ(table.find("Again"), nullptr);
  // Names differing in letter case are different commands.
  constexpr CommandEntry otherCase[] = {{"set variable", H::second}};
  EXPECT_NO_THROW(table.add(otherCase));
}

TEST(DispatchTable, PluginNamesComeFirstAndIgnoreCase) {
  struct H {
    static void builtIn(HandlerContext&) {}
    static void plugin(HandlerContext&) {}
  };
  constexpr CommandEntry group[] = {{"Set Variable", H::builtIn}};
  DispatchTable table;
  table.add(group);
  table.setPluginHandler(H::plugin);
  const std::vector<std::string> plugins = {"Windows Installer", "Set Variable"};
  ASSERT_NE(table.find("windows INSTALLER", plugins), nullptr);
  EXPECT_EQ(table.find("windows INSTALLER", plugins)->handler, &H::plugin);
  EXPECT_EQ(table.find("Set Variable", plugins)->handler, &H::plugin);
  EXPECT_EQ(table.find("Set Variable")->handler, &H::builtIn);
  EXPECT_EQ(table.find("set variable"), nullptr);  // built-in names keep their case
  EXPECT_EQ(table.find("Code Folding Region"), nullptr);
}

}  // namespace
}  // namespace brennic

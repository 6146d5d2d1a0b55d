#include "ui/runtime/dialog_runtime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "components/component_lists.h"
#include "script/commands/variable_commands.h"
#include "script/dispatch_table.h"
#include "script/host.h"
#include "script/interpreter.h"
#include "script/run_context.h"
#include "script/script_builder.h"
#include "script/variable_manager.h"
#include "ui/files/dialog_definition.h"
#include "ui/runtime/dialog_commands.h"
#include "ui/runtime/wizard_window_state.h"
#include "ui/testing/dialog_test_support.h"

namespace brennic::ui {
namespace {

namespace fs = std::filesystem;
using testing::FakeControl;
using testing::FakePlatform;
using testing::FakeSurface;
using testing::FakeSurfaceFactory;

class TestLanguage final : public DialogLanguage {
 public:
  std::string current() const override { return language; }
  std::optional<std::string> translate(std::string_view owner,
                                       std::string_view key) const override {
    const auto found = texts.find(std::string(owner) + "|" + std::string(key));
    if (found == texts.end()) return std::nullopt;
    return found->second;
  }
  std::string language;
  std::map<std::string, std::string> texts;
};

// A wizard page: navigation buttons by role, a named button and a label
// showing TARGETDIR.
constexpr char kPage[] = R"(object Page: TPoolTemplate
  Caption = '$PAGE$ of $TITLE$'
  ClientWidth = 400
  ClientHeight = 300
  object Label1: TLabel
    Caption = 'Install to $TARGETDIR$'
  end
  object Next1: TButton
    Caption = '&Next'
    Tag = 1
  end
  object Back1: TButton
    Caption = '&Back'
    Tag = 2
  end
  object Cancel1: TButton
    Caption = 'Cancel'
    Tag = 3
  end
  object btnRepair: TButton
    Caption = 'Repair'
    Tag = 5
  end
end
)";

class DialogRuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(::testing::TempDir()) / "dialog_runtime_test" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    runtime.InitDialogs("C:\\SUPPORT");
    set("TITLE", "Norla");
  }

  void writeDialog(const std::string& name, const std::string& definition,
                   const std::vector<std::string>& rules = {}) {
    std::ofstream(folder_ / (name + ".dfm"), std::ios::binary) << definition;
    std::ofstream ruleFile(folder_ / (name + ".dfm.vekf"), std::ios::binary);
    for (const std::string& rule : rules) ruleFile << rule << "\r\n";
  }

  FakeSurface& load(const std::string& key, const std::string& name) {
    runtime.LoadDialog(key, (folder_ / (name + ".dfm")).string());
    return surfaces.surfaceOf(name + ".dfm");
  }

  FakeSurface& loadPage(const std::string& key, const std::string& name) {
    writeDialog(name, kPage);
    return load(key, name);
  }

  void set(std::string_view name, std::string_view value) {
    SetVariable(run.variables(), name, value, "Test");
  }
  std::string get(std::string_view name) { return GetVariable(run.variables(), name); }

  // The user's next move while a modal dialog waits.
  void then(std::function<void()> action) { platform.userActions.push_back(std::move(action)); }

  fs::path folder_;
  RunContext run;
  FakeSurfaceFactory surfaces;
  FakePlatform platform;
  TestLanguage language;
  DialogRuntime& runtime = run.emplace<DialogRuntime>(run, surfaces, platform, language);
};

TEST_F(DialogRuntimeTest, LoadingNeedsAWellFormedDefinitionAndItsRuleFile) {
  FakeSurface& first = loadPage("3", "welcome");
  EXPECT_TRUE(runtime.isLoaded("3"));
  EXPECT_EQ(first.timers.at(DialogTimer::kProgress), 1000u);
  EXPECT_TRUE(platform.criticalErrorsSuppressed);

  // The same key loaded again keeps its entry and gets the new form.
  FakeSurface& second = load("3", "welcome");
  EXPECT_NE(&first, &second);
  EXPECT_TRUE(runtime.isLoaded("3"));

  std::ofstream(folder_ / "broken.dfm") << "object Page: TPoolTemplate\n  Caption = 'open\n";
  std::ofstream(folder_ / "broken.dfm.vekf");
  std::ofstream(folder_ / "norules.dfm") << kPage;
  const std::pair<std::string, std::string> failures[] = {
      {"broken", "broken.dfm:2: unterminated string"},
      {"norules", "norules.dfm.vekf"},
      {"missing", "missing.dfm"},
  };
  for (const auto& [name, expected] : failures) {
    try {
      runtime.LoadDialog("9", (folder_ / (name + ".dfm")).string());
      ADD_FAILURE() << name << " loaded";
    } catch (const DialogFormatError& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
  }
  EXPECT_FALSE(runtime.isLoaded("9"));
}

constexpr char kBinding[] = R"(object Bind: TPoolTemplate
  Caption = 'Bind'
  object Edit1: TEdit
    Hint = 'INSTALLDIR'
    Tag = 2
  end
  object Edit2: TEdit
    Text = '$TARGETDIR$'
    Tag = 2
  end
  object Edit3: TEdit
  end
  object CheckBox1: TRzCheckBox
    Hint = 'OPT1'
    Caption = 'One'
  end
  object CheckBox2: TRzCheckBox
    Hint = '$OPT2$'
    Caption = 'Two'
  end
  object CheckBox3: TRzCheckBox
    Hint = 'OPT3'
    Caption = 'Three'
    State = cbChecked
  end
  object ListBox1: TListBox
    Hint = 'CHOICE'
    Items.Strings = (
      'First'
      '$EMPTY$'
      'Last $TITLE$')
  end
  object FileListBox1: TFileListBox
    Tag = 1
  end
  object Memo1: TMemo
    Lines.Strings = (
      'Read me')
  end
  object StaticText1: TStaticText
    Tag = 1
  end
  object Button1: TButton
    Caption = 'Next'
    Tag = 1
  end
end
)";

TEST_F(DialogRuntimeTest, RefreshBindsControlsToVariables) {
  writeDialog("bind", kBinding,
              {"IF (Edit3.Text = )  THEN  Button1.Enabled := False;",
               "IF (Edit3.Text <> )  THEN  Button1.Enabled := True;"});
  FakeSurface& dialog = load("4", "bind");
  set("TARGETDIR", "C:\\\\Program Files\\\\Norla\\\\Bin\\\\Tools\\\\");
  platform.folders = {"C:", "C:\\Program Files"};
  set("OPT1", "-1");
  set("OPT2", "true");
  set("OPT3", "yes");
  set("EMPTY", "");
  set("CHOICE", "last NORLA");
  set("PROGRESSTEXT", "Copying files");
  runtime.RefreshDialog("4");

  // An empty edit of role 2 shows the target, expanded and collapsed; a
  // designed text stays as designed.
  EXPECT_EQ(dialog.control("Edit1").text, "C:\\Program Files\\Norla\\Bin\\Tools\\");
  EXPECT_EQ(dialog.control("Edit2").text, "$TARGETDIR$");
  EXPECT_TRUE(dialog.control("CheckBox1").checked);
  EXPECT_TRUE(dialog.control("CheckBox2").checked);
  EXPECT_FALSE(dialog.control("CheckBox3").checked);
  // An item that expands to nothing is removed; the bound one is selected.
  EXPECT_EQ(dialog.control("ListBox1").items, (std::vector<std::string>{"First", "Last Norla"}));
  EXPECT_EQ(dialog.control("ListBox1").selected, (std::vector<std::size_t>{1}));
  // Three levels of the target do not exist yet: the deepest that does.
  EXPECT_EQ(dialog.control("FileListBox1").folder, "C:\\Program Files\\");
  // A read-only memo without a vertical scroll bar is read at once.
  EXPECT_TRUE(dialog.control("Memo1").readOnly);
  EXPECT_EQ(dialog.readProperty("Memo1", "MaxLength"), "2147483647");
  EXPECT_EQ(dialog.control("StaticText1").text, "Copying files");
  // A rule comparing an empty edit with an empty value holds.
  EXPECT_FALSE(dialog.control("Button1").enabled);

  // The caption suffix is added once, however often the dialog is bound.
  EXPECT_EQ(dialog.formCaption, "Bind - Brennic Wizard");
  runtime.RefreshDialog("4");
  EXPECT_EQ(dialog.formCaption, "Bind - Brennic Wizard");

  // Binding writes nothing back: the refresh guard held the events.
  EXPECT_FALSE(run.variables().Exists("INSTALLDIR"));
  EXPECT_EQ(get("OPT3"), "yes");
}

TEST_F(DialogRuntimeTest, TemplatesFollowVariablesAndTranslations) {
  FakeSurface& page = loadPage("0", "welcome");
  set("PAGE", "Welcome");
  set("TARGETDIR", "C:\\Norla\\");
  runtime.RefreshDialog("0");
  EXPECT_EQ(page.formCaption, "Welcome of Norla - Brennic Wizard");
  EXPECT_EQ(page.control("Label1").text, "Install to C:\\Norla\\");
  set("TARGETDIR", "D:\\Norla\\");
  runtime.RefreshDialog("0");
  EXPECT_EQ(page.control("Label1").text, "Install to D:\\Norla\\");

  // While a language is current the translation shows, looked up by the
  // definition's file name; a control without one keeps its template.
  language.language = "German";
  language.texts["welcome.dfm|Label1"] = "Ziel: $TARGETDIR$";
  language.texts["welcome.dfm|welcome.dfm"] = "Willkommen";
  runtime.RefreshDialog("0");
  EXPECT_EQ(page.control("Label1").text, "Ziel: D:\\Norla\\");
  EXPECT_EQ(page.formCaption, "Willkommen - Brennic Wizard");
  EXPECT_EQ(page.control("Next1").text, "&Next");
}

TEST_F(DialogRuntimeTest, NavigationControlsGiveTheResult) {
  FakeSurface& page = loadPage("2", "welcome");
  struct Case {
    std::string click;
    bool confirm;
    std::string text;
  };
  const Case cases[] = {
      {"Next1", false, "NEXT"},
      {"Back1", false, "BACK"},
      {"btnRepair", false, "BTNREPAIR"},
      {"Cancel1", true, "CANCEL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.click);
    platform.answerYes = c.confirm;
    then([&] { page.click(c.click); });
    const DialogRuntime::Displayed shown = runtime.DisplayDialog("2", true, false);
    EXPECT_EQ(shown.text, c.text);
    EXPECT_EQ(get("WINDOWHANDLE"), "0");
    EXPECT_TRUE(platform.userActions.empty());
  }
  EXPECT_TRUE(run.state<ProgressState>().cancelFlag);
  EXPECT_FALSE(page.control("Cancel1").enabled);
  EXPECT_EQ(platform.questions,
            (std::vector<std::string>{"Brennic Wizard|Are you sure you want to cancel?"}));

  // Cancel answered No keeps the dialog waiting; the next display clears the
  // cancel flag.
  platform.answerYes = false;
  then([&] { page.click("Cancel1"); });
  then([&] { page.click("Next1"); });
  EXPECT_EQ(runtime.DisplayDialog("2", true, false).text, "NEXT");
  EXPECT_FALSE(run.state<ProgressState>().cancelFlag);
}

TEST_F(DialogRuntimeTest, WizardLoopWalksThePagesAndSkipsWhatTheScriptSkips) {
  const auto script = [](std::string skipTwo) {
    return buildScript({
        {"Set Variable", {"SKIPTWO", skipTwo}},
        {"Wizard Loop", {}},
        {"Display Dialog", {"one", "WIZARD", "TRUE", "", "", ""}},
        {"Display Dialog", {"two", "WIZARD", "TRUE", "$SKIPTWO$", "", "TRUE"}},
        {"Display Dialog", {"three", "WIZARD", "FALSE", "", "", ""}},
        {"End", {}},
    });
  };
  DispatchTable dispatch;
  dispatch.add(variableCommands());
  InterpreterServices services;
  wireDialogCommands(dispatch, services);
  services.fileExists = [](const std::string&) { return true; };
  HeadlessHost host;

  FakeSurface& one = loadPage("2", "one");
  FakeSurface& two = loadPage("3", "two");
  FakeSurface& three = loadPage("4", "three");
  // Next, Back, Next, Next, Next: three is shown modally inside the loop. A
  // click on a page that is not the one waiting would leave the wait
  // without its answer.
  then([&] { one.click("Next1"); });
  then([&] { two.click("Back1"); });
  then([&] { one.click("Next1"); });
  then([&] { two.click("Next1"); });
  then([&] { three.click("Next1"); });
  const CompiledScript walked = script("FALSE");
  RunResult result = RunScript(walked, run, dispatch, host, services, "C:\\setup.msi");
  EXPECT_EQ(result.outcome, RunOutcome::kCompleted) << result.errorText;
  EXPECT_TRUE(platform.userActions.empty());
  EXPECT_EQ(get("WIZARD"), "NEXT");
  // The exit script freed the dialogs.
  EXPECT_FALSE(runtime.isLoaded("2"));

  // With the skip variable true the second page is stepped over; a cancel
  // leaves the loop.
  runtime.InitDialogs("C:\\SUPPORT");
  FakeSurface& again = loadPage("2", "one");
  loadPage("3", "two");
  FakeSurface& last = loadPage("4", "three");
  platform.answerYes = true;
  then([&] { again.click("Next1"); });
  then([&] { last.click("Cancel1"); });
  const CompiledScript skipped = script("TRUE");
  result = RunScript(skipped, run, dispatch, host, services, "C:\\setup.msi");
  EXPECT_EQ(result.outcome, RunOutcome::kCompleted) << result.errorText;
  EXPECT_EQ(get("WIZARD"), "CANCEL");
  EXPECT_TRUE(platform.userActions.empty());
}

constexpr char kInput[] = R"(object Input: TPoolTemplate
  Caption = 'Input'
  object Serial1: TEdit
    Hint = 'SERIAL1'
    MaxLength = 5
    TabOrder = 0
  end
  object Serial2: TEdit
    Hint = 'SERIAL2'
    TabOrder = 1
  end
  object Typical: TRzRadioButton
    Hint = 'TYPICAL'
    Caption = 'Typical'
    State = cbChecked
  end
  object Custom: TRzRadioButton
    Hint = 'CUSTOM'
    Caption = 'Custom'
  end
  object Features: TListBox
    Hint = 'FEATURES'
    MultiSelect = True
    Items.Strings = (
      'Help'
      'Samples'
      'Tools')
  end
  object Target: TEdit
    Hint = 'TARGETDIR'
    Tag = 2
  end
  object Browse: TButton
    Caption = 'Browse'
    Tag = 4
  end
  object Other: TButton
    Caption = 'Other'
    Tag = 6
  end
  object Next1: TButton
    Caption = 'Next'
    Tag = 1
  end
end
)";

TEST_F(DialogRuntimeTest, InputIsWrittenIntoTheBoundVariables) {
  writeDialog("input", kInput);
  FakeSurface& input = load("5", "input");
  set("TARGETDIR", "C:\\Program Files\\Norla\\Bin\\");
  set("TYPICAL", "TRUE");
  set("CUSTOM", "FALSE");
  platform.folders = {"C:", "C:\\Program Files"};
  then([&] {
    input.type("Serial1", "ABCD");
    EXPECT_EQ(input.focused, input.indexOf("Serial1"));
    // The fifth character fills the edit: the focus moves on.
    input.type("Serial1", "ABCDE");
    EXPECT_EQ(input.focused, input.indexOf("Serial2"));
    input.click("Custom");
    input.control("Features").selected = {0, 2};
    input.click("Features");
    // Another drive keeps the folders below the deepest existing one.
    platform.browseAnswer = "D:\\Apps";
    input.click("Browse");
    platform.browseAnswer = "E:\\Data";
    input.click("Other");
    input.click("Next1");
  });
  EXPECT_EQ(runtime.DisplayDialog("5", true, false).text, "NEXT");
  EXPECT_EQ(get("SERIAL1"), "ABCDE");
  EXPECT_EQ(get("TYPICAL"), "FALSE");
  EXPECT_EQ(get("CUSTOM"), "TRUE");
  EXPECT_EQ(get("FEATURES"), "Help$NEWLINE$Tools$NEWLINE$");
  EXPECT_EQ(input.control("Target").text, "D:\\Apps\\Norla\\Bin\\");
  EXPECT_EQ(get("TARGETDIR"), "D:\\Apps\\Norla\\Bin\\");
  EXPECT_EQ(get("OTHER"), "E:\\Data\\");

  // A browser closed without a choice changes nothing.
  platform.browseAnswer.reset();
  then([&] {
    input.click("Browse");
    input.click("Next1");
  });
  runtime.DisplayDialog("5", true, false);
  EXPECT_EQ(get("TARGETDIR"), "D:\\Apps\\Norla\\Bin\\");
}

constexpr char kReader[] = R"(object Reader: TPoolTemplate
  Caption = 'Licence'
  object Memo1: TMemo
    ReadOnly = True
    ScrollBars = ssVertical
    Tag = 2
  end
  object Agree: TRzCheckBox
    Caption = 'I agree'
    Enabled = False
  end
end
)";

TEST_F(DialogRuntimeTest, ScrollingTheLicenceToItsEndEnablesTheAgreement) {
  writeDialog("reader", kReader,
              {"IF (Memo1.MaxLength = 2147483647)  THEN  Agree.Enabled := True;"});
  FakeSurface& reader = load("6", "reader");
  reader.control("Memo1").scroll = {0, 100, 10, 0};
  runtime.RefreshDialog("6");
  EXPECT_EQ(reader.control("Memo1").text,
            "Add a license..txt or license.txt file to your project as a support "
            "file/creative to display it here.");
  EXPECT_TRUE(reader.control("Memo1").watched);
  EXPECT_FALSE(reader.control("Agree").enabled);
  reader.scrollTo("Memo1", 50);
  EXPECT_FALSE(reader.control("Agree").enabled);
  reader.scrollTo("Memo1", 90);
  EXPECT_TRUE(reader.control("Agree").enabled);

  // Detached, the memo is watched no more.
  runtime.UnbindDialog("6");
  EXPECT_FALSE(reader.control("Memo1").watched);
}

constexpr char kProgress[] = R"(object Progress: TPoolTemplate
  Caption = 'Installing'
  object Status: TStaticText
    Tag = 1
  end
  object Label1: TLabel
    Caption = 'Step $STEP$'
  end
  object Bar: TProgressBar
    Tag = 1
  end
  object Live: TProgressBar
    Hint = 'DOWNLOADED'
    Tag = 100
  end
  object Gauge1: TGauge
    Tag = 1
  end
  object Cancel1: TButton
    Caption = 'Cancel'
    Tag = 3
  end
end
)";

TEST_F(DialogRuntimeTest, ProgressGoesToTheCurrentDialog) {
  writeDialog("progress", kProgress);
  FakeSurface& page = load("7", "progress");
  set("STEP", "1");
  EXPECT_EQ(runtime.DisplayDialog("7", false, false).text, "NOTMODAL");
  EXPECT_EQ(get("WINDOWHANDLE"), std::to_string(page.window()));
  EXPECT_TRUE(runtime.nonModalDialogOnScreen());
  EXPECT_TRUE(runtime.hasCurrentDialog());

  set("STEP", "2");
  set("DOWNLOADED", "42");
  EXPECT_FALSE(runtime.updateProgressDialog("Copying", true, 0, 5000000000, 2500000000));
  EXPECT_EQ(page.control("Status").text, "Copying");
  EXPECT_EQ(page.control("Label1").text, "Step 2");
  EXPECT_EQ(page.control("Bar").progress, (ProgressValues{0, 4882812, 2441406}));
  EXPECT_EQ(page.control("Gauge1").progress, (ProgressValues{0, 5000000000, 2500000000}));
  EXPECT_EQ(page.control("Live").progress, (ProgressValues{0, 100, 42}));
  EXPECT_EQ(get("ZETH_thCancelled"), "FALSE");

  set("PROGRESSMODE", "MARQUEE");
  set("DOWNLOADED", "many");
  runtime.updateProgressDialog("Waiting", false, 0, 100, 10);
  EXPECT_TRUE(page.control("Bar").marquee);
  EXPECT_EQ(page.control("Live").progress, (ProgressValues{0, 100, 100}));
  set("PROGRESSMODE", "");
  runtime.updateProgressDialog("Waiting", false, 0, 100, 10);
  EXPECT_FALSE(page.control("Bar").marquee);
  EXPECT_EQ(page.control("Bar").progress, (ProgressValues{0, 100, 10}));

  // The timer shows what workers published while one is active.
  set("ZETH_thProgressText", "Extracting");
  set("ZETH_thMin", "0");
  set("ZETH_thMax", "200");
  set("ZETH_thProgress", "150");
  page.events.timerElapsed(DialogTimer::kProgress);
  EXPECT_EQ(page.control("Status").text, "Waiting");
  run.state<ProgressState>().workerActive = true;
  page.events.timerElapsed(DialogTimer::kProgress);
  EXPECT_EQ(page.control("Status").text, "Extracting");
  EXPECT_EQ(page.control("Bar").progress, (ProgressValues{0, 200, 150}));

  // A confirmed cancel reaches the worker through ZETH_thCancelled.
  platform.answerYes = true;
  page.click("Cancel1");
  page.events.timerElapsed(DialogTimer::kProgress);
  EXPECT_EQ(get("ZETH_thCancelled"), "TRUE");
  EXPECT_TRUE(runtime.updateProgressDialog("$ZETH$", false, 0, 0, 0));

  runtime.HideDialogCommand();
  EXPECT_FALSE(page.shown);
  EXPECT_EQ(get("WINDOWHANDLE"), "0");
  EXPECT_FALSE(runtime.hasCurrentDialog());
}

TEST_F(DialogRuntimeTest, TheInstallerRunStartsAtTheNextTick) {
  writeDialog("progress", kProgress);
  FakeSurface& page = load("7", "progress");
  runtime.DisplayDialog("7", false, false);
  int started = 0;
  runtime.startInstallerProgress([&] { ++started; });
  set("ZETH_thFinished", "TRUE");
  EXPECT_EQ(started, 0);
  page.events.timerElapsed(DialogTimer::kProgress);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(get("ZETH_thFinished"), "FALSE");
  EXPECT_EQ(get("ZETH_thCancelled"), "FALSE");

  // A cancel during the run keeps the dialog: the next tick tells the run.
  platform.answerYes = true;
  page.click("Cancel1");
  page.events.timerElapsed(DialogTimer::kProgress);
  EXPECT_EQ(get("ZETH_thCancelled"), "TRUE");
  set("ZETH_thProgressText", "Registering");
  set("ZETH_thFinished", "TRUE");
  page.events.timerElapsed(DialogTimer::kProgress);
  EXPECT_EQ(page.control("Status").text, "Registering");
  runtime.endInstallerProgress();
  page.events.timerElapsed(DialogTimer::kProgress);  // skipped
  EXPECT_EQ(started, 1);

  // Silent runs start it at once.
  set("SILENT", "TRUE");
  run.variables().setSilent(true);
  runtime.startInstallerProgress([&] { ++started; });
  EXPECT_EQ(started, 2);
}

TEST_F(DialogRuntimeTest, SilentDisplaysShowNothing) {
  FakeSurface& page = loadPage("1", "welcome");
  run.variables().setSilent(true);
  EXPECT_EQ(runtime.DisplayDialog("1", true, false).text, "NEXT");
  EXPECT_EQ(runtime.DisplayDialog("1", false, false).text, "NOTMODAL");
  EXPECT_EQ(get("WINDOWHANDLE"), "0");
  EXPECT_EQ(page.showCount, 0);
  EXPECT_EQ(page.formCaption, "$PAGE$ of $TITLE$");
  // Apply Changes still finds a current dialog.
  EXPECT_TRUE(runtime.hasCurrentDialog());
}

TEST_F(DialogRuntimeTest, DialogsOpenWhereThePreviousOneWas) {
  FakeSurface& first = loadPage("1", "one");
  FakeSurface& second = loadPage("2", "two");
  writeDialog("wide", std::string(kPage).replace(std::string(kPage).find("400"), 3, "600"));
  FakeSurface& wide = load("3", "wide");

  then([&] {
    first.formBounds.left = 50;  // the user moved it
    first.click("Next1");
  });
  runtime.DisplayDialog("1", true, false);
  EXPECT_EQ(first.formBounds.top, (768 - 300) / 2);
  then([&] { second.click("Next1"); });
  runtime.DisplayDialog("2", true, false);
  EXPECT_EQ(second.formBounds.left, 50);
  EXPECT_FALSE(first.shown);
  then([&] { wide.click("Next1"); });
  runtime.DisplayDialog("3", true, false);
  EXPECT_EQ(wide.formBounds.left, (1024 - 600) / 2);
  // A modal dialog stays on screen until the next one is shown.
  EXPECT_TRUE(wide.shown);
  runtime.HideDialogCommand();
  EXPECT_TRUE(wide.shown);
}

TEST_F(DialogRuntimeTest, CloseIsRefusedAndTheTrayHoldsDialogs) {
  FakeSurface& first = loadPage("1", "one");
  FakeSurface& second = loadPage("2", "two");
  runtime.DisplayDialog("1", false, false);
  EXPECT_FALSE(first.close());
  EXPECT_EQ(first.aboutItem, "About Brennic Wizard...");
  first.events.systemCommand(kAboutCommand);
  ASSERT_EQ(platform.informations.size(), 1u);
  EXPECT_EQ(platform.informations[0].rfind("Brennic Wizard|", 0), 0u);

  // Minimized while the tray icon shows, the wizard goes to the tray; a
  // dialog displayed meanwhile waits until it comes back.
  WizardWindowState& window = run.state<WizardWindowState>();
  window.trayIconShowing = true;
  first.isMinimized = true;
  first.events.minimized();
  EXPECT_TRUE(window.trayMinimized);
  EXPECT_FALSE(first.shown);
  then([&] {
    EXPECT_FALSE(second.shown);
    runtime.RestoreFromTray();
  });
  then([&] {
    EXPECT_TRUE(second.shown);
    EXPECT_FALSE(window.trayMinimized);
    second.click("Next1");
  });
  EXPECT_EQ(runtime.DisplayDialog("2", true, false).text, "NEXT");
  EXPECT_EQ(window.currentDialogWindow, second.window());
}

constexpr char kComponents[] = R"(object Choice: TPoolTemplate
  Caption = 'Components'
  object Tree: TTreeView
    Tag = 1
  end
  object Description: TStaticText
    Tag = 2
  end
  object Size: TStaticText
    Tag = 3
  end
end
)";

TEST_F(DialogRuntimeTest, TheComponentTreeChangesStatesThroughItsMenu) {
  writeDialog("choice", kComponents);
  FakeSurface& choice = load("8", "choice");
  ComponentLists& lists = run.state<ComponentLists>();
  lists.clear(std::vector<std::string>{"Program", "2048", "Program\\Help", "1048576"});
  lists.define("Program", true, "The program$NEWLINE$itself");
  lists.define("Program\\Help", false, "Help files");
  runtime.RefreshDialog("8");

  FakeControl& tree = choice.control("Tree");
  ASSERT_EQ(tree.nodes.size(), 2u);
  EXPECT_EQ(tree.images, TreeImages::kComponentStates);
  EXPECT_EQ(tree.nodes[1].parent, 0u);
  EXPECT_EQ(tree.nodes[1].image, 0);
  // The post-pass selected the first node: its texts show.
  EXPECT_EQ(choice.control("Description").text, "The program\r\nitself");
  EXPECT_EQ(choice.control("Size").text, "2,048 bytes");

  choice.selectNode("Tree", 1);
  EXPECT_EQ(choice.control("Size").text, "1,024 KB");
  std::vector<PopupMenuItem> offered;
  choice.choosePopupItem = [&](const std::vector<PopupMenuItem>& items) {
    offered = items;
    return std::optional<std::size_t>(0);
  };
  choice.events.keyReleased(choice.indexOf("Tree"), kContextMenuKey);
  ASSERT_EQ(offered.size(), 6u);
  EXPECT_EQ(offered[0].text, "Will be &installed on local hard drive");
  EXPECT_TRUE(offered[2].separator);
  EXPECT_FALSE(offered[4].visible);
  EXPECT_EQ(tree.nodes[1].image, 1);
  EXPECT_EQ(lists.stateText(1), "TRUE");

  // A choice-disabled component offers no menu.
  lists.setChoice("Program\\Help", false);
  offered.clear();
  choice.events.treeIconMouseUp(choice.indexOf("Tree"), {5, 5});
  EXPECT_TRUE(offered.empty());
}

TEST_F(DialogRuntimeTest, PageLinksStartSoundsProgramsAndTheShell) {
  writeDialog("page", R"(object Page: TPoolTemplate
  object Viewer: THTMLViewer
    Tag = 1
  end
end
)");
  FakeSurface& page = load("1", "page");
  platform.files = {"C:\\SUPPORT\\index.htm", "C:\\SUPPORT\\next.htm"};
  runtime.RefreshDialog("1");
  const ControlIndex viewer = page.indexOf("Viewer");
  EXPECT_EQ(page.control("Viewer").htmlFile, "C:\\SUPPORT\\index.htm");

  EXPECT_TRUE(page.events.hotSpotClicked(viewer, "tools\\setup.exe /x"));
  EXPECT_TRUE(page.events.hotSpotClicked(viewer, "ding.wav"));
  EXPECT_TRUE(page.events.hotSpotClicked(viewer, "mailto:help@example.com"));
  EXPECT_FALSE(page.events.hotSpotClicked(viewer, "https://example.com"));
  EXPECT_FALSE(page.events.hotSpotClicked(viewer, "next.htm"));
  EXPECT_EQ(platform.programs, (std::vector<std::string>{"C:\\SUPPORT\\tools\\setup.exe|/x"}));
  EXPECT_EQ(platform.sounds, (std::vector<std::string>{"C:\\SUPPORT\\ding.wav"}));
  EXPECT_EQ(platform.shellOpened, (std::vector<std::string>{"mailto:help@example.com"}));

  // A meta refresh loads the next page after its delay, unless the user went
  // elsewhere; a page outside the support folder is not followed.
  page.events.metaRefresh(viewer, 3, "..\\secret.htm");
  EXPECT_FALSE(page.timers.contains(DialogTimer::kPageRefresh));
  page.events.metaRefresh(viewer, 3, "next.htm");
  EXPECT_EQ(page.timers.at(DialogTimer::kPageRefresh), 3000u);
  page.events.timerElapsed(DialogTimer::kPageRefresh);
  EXPECT_EQ(page.control("Viewer").htmlFile, "C:\\SUPPORT\\next.htm");
  EXPECT_EQ(page.formCaption, "Title of C:\\SUPPORT\\next.htm");
  EXPECT_FALSE(page.timers.contains(DialogTimer::kPageRefresh));
}

}  // namespace
}  // namespace brennic::ui

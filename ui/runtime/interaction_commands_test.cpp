#include "ui/runtime/interaction_commands.h"

#include <gtest/gtest.h>

#include <map>

#include "script/handler_context.h"
#include "script/host.h"
#include "script/interpreter.h"
#include "script/run_context.h"
#include "script/script_builder.h"
#include "script/variable_manager.h"
#include "ui/runtime/interaction_platform.h"
#include "ui/runtime/message_requests.h"
#include "ui/runtime/wizard_window_state.h"

namespace brennic::ui {
namespace {

TEST(MessageRequests, CodesAndFlagsFollowTheirTables) {
  const std::pair<std::int32_t, MessageIcon> icons[] = {
      {0, MessageIcon::kInformation}, {1, MessageIcon::kQuestion}, {2, MessageIcon::kWarning},
      {3, MessageIcon::kError},       {4, MessageIcon::kNone},     {-1, MessageIcon::kNone},
  };
  for (const auto& [code, icon] : icons) EXPECT_EQ(messageIconOf(code), icon) << code;

  const std::pair<std::int32_t, MessageButtons> buttons[] = {
      {0, MessageButtons::kAbortRetryIgnore},
      {1, MessageButtons::kOk},
      {2, MessageButtons::kOkCancel},
      {3, MessageButtons::kRetryCancel},
      {4, MessageButtons::kYesNo},
      {5, MessageButtons::kYesNoCancel},
      {6, MessageButtons::kOk},
      {-2, MessageButtons::kOk},
  };
  for (const auto& [code, kind] : buttons) EXPECT_EQ(messageButtonsOf(code), kind) << code;

  const std::pair<PressedButton, std::string_view> pressed[] = {
      {PressedButton::kOk, "OK"},         {PressedButton::kCancel, "CANCEL"},
      {PressedButton::kAbort, "ABORT"},   {PressedButton::kRetry, "RETRY"},
      {PressedButton::kIgnore, "IGNORE"}, {PressedButton::kYes, "YES"},
      {PressedButton::kNo, "NO"},
  };
  for (const auto& [button, text] : pressed) EXPECT_EQ(pressedButtonText(button), text);

  const std::pair<std::int32_t, BalloonIcon> balloonIcons[] = {
      {0, BalloonIcon::kInformation},
      {1, BalloonIcon::kWarning},
      {2, BalloonIcon::kError},
      {3, BalloonIcon::kNone},
  };
  for (const auto& [code, icon] : balloonIcons) EXPECT_EQ(balloonIconOf(code), icon) << code;

  const std::pair<std::int32_t, std::int32_t> timeouts[] = {
      {5, 10}, {-3, 10}, {10, 10}, {11, 11}, {30, 30}, {31, 30}, {60, 30},
  };
  for (const auto& [requested, kept] : timeouts) {
    EXPECT_EQ(balloonTimeoutSeconds(requested), kept) << requested;
  }

  EXPECT_EQ(systemTrayFlagsOf("TRUE", "", "FALSE", "TRUE"),
            (SystemTrayFlags{true, false, false, true}));
  // Exactly "TRUE": no other spelling of true counts.
  EXPECT_EQ(systemTrayFlagsOf("true", "-1", " TRUE", "True"), SystemTrayFlags{});

  EXPECT_TRUE(retryWithoutOwner(1400));
  EXPECT_TRUE(retryWithoutOwner(127));
  EXPECT_FALSE(retryWithoutOwner(0));
  EXPECT_FALSE(retryWithoutOwner(5));
}

// Records what the commands ask of the system; message boxes are answered
// from a queue.
class FakeInteractionPlatform final : public InteractionPlatform {
 public:
  struct Box {
    WindowValue owner;
    std::string text;
    std::string title;
    MessageIcon icon;
    MessageButtons buttons;
  };

  MessageBoxReply showMessageBox(WindowValue owner, std::string_view text, std::string_view title,
                                 MessageIcon icon, MessageButtons buttons) override {
    boxes.push_back({owner, std::string(text), std::string(title), icon, buttons});
    if (replies.empty()) return {PressedButton::kOk, 0};
    MessageBoxReply reply = replies.front();
    replies.erase(replies.begin());
    return reply;
  }
  void showTrayIcon(std::string_view hint) override {
    iconShowing = true;
    this->hint = std::string(hint);
  }
  void hideTrayIcon() override { iconShowing = false; }
  void showBalloon(const Balloon& balloon) override { balloons.push_back(balloon); }
  void hideWindow(WindowValue window) override {
    calls.push_back("hide " + std::to_string(window));
  }
  void bringBackWindow(WindowValue window) override {
    calls.push_back("back " + std::to_string(window));
  }

  std::vector<MessageBoxReply> replies;
  std::vector<Box> boxes;
  std::vector<Balloon> balloons;
  std::vector<std::string> calls;
  bool iconShowing = false;
  std::string hint;
};

// Translates the texts of its table, keyed by text and slot.
class TranslatingControl final : public ScriptControl {
 public:
  bool wizardActive() const override { return false; }
  void reportDialogResult(DialogResult) override {}
  void terminateScript(std::optional<int>) override {}
  std::string translate(std::size_t, std::string_view text, int slot) const override {
    const auto found = table.find({std::string(text), slot});
    return found == table.end() ? std::string(text) : found->second;
  }
  Host& host() const override { return headless; }

  std::map<std::pair<std::string, int>, std::string> table;
  mutable HeadlessHost headless;
};

class InteractionCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wireInteractionCommands(table, services);
    run.state<InteractionLink>().platform = &platform;
    variables.SetValue("TITLE", "Norla");
  }

  void execute(const std::string& command, std::vector<std::string> parameters) {
    script = buildScript({{command, std::move(parameters)}});
    const CommandEntry* entry = table.find(command);
    ASSERT_NE(entry, nullptr) << command;
    HandlerContext context(script, run, control, 0);
    entry->handler(context);
  }
  void endScript() {
    for (const auto& step : services.exitScriptSteps) step(run);
  }
  WizardWindowState& window() { return run.state<WizardWindowState>(); }

  DispatchTable table;
  InterpreterServices services;
  CompiledScript script = buildScript({});
  RunContext run;
  TVariableManager& variables = run.variables();
  TranslatingControl control;
  FakeInteractionPlatform platform;
};

TEST_F(InteractionCommandsTest, MessageBoxStoresThePressedButton) {
  variables.SetValue("WHO", "Ada");
  execute("MessageBox", {"Setup", "Hello $WHO$", "3", "1", "answer"});
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].title, "Setup");
  EXPECT_EQ(platform.boxes[0].text, "Hello Ada");
  EXPECT_EQ(platform.boxes[0].icon, MessageIcon::kError);
  EXPECT_EQ(platform.boxes[0].buttons, MessageButtons::kOk);
  EXPECT_EQ(GetVariable(variables, "ANSWER"), "OK");

  platform.replies = {{PressedButton::kCancel, 0}};
  execute("MessageBox", {"Setup", "Restart now?", "2", "2", "REBOOTNOW"});
  EXPECT_EQ(platform.boxes[1].icon, MessageIcon::kWarning);
  EXPECT_EQ(platform.boxes[1].buttons, MessageButtons::kOkCancel);
  EXPECT_EQ(GetVariable(variables, "REBOOTNOW"), "CANCEL");

  // Without a result variable nothing is written.
  execute("MessageBox", {"Setup", "Done", "0", "1", ""});
  EXPECT_EQ(platform.boxes.size(), 3u);
}

TEST_F(InteractionCommandsTest, MessageBoxIsOwnedByTheDialogAndRetriesWithoutIt) {
  variables.SetValue("WINDOWHANDLE", "4242");
  execute("MessageBox", {"t", "x", "0", "4", "R"});
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].owner, 4242u);

  struct Case {
    std::uint32_t error;
    std::size_t boxes;
    std::string stored;
  };
  const Case cases[] = {{1400, 2, "YES"}, {127, 2, "YES"}, {5, 1, "ERROR"}};
  for (const Case& c : cases) {
    platform.boxes.clear();
    platform.replies = {{std::nullopt, c.error}, {PressedButton::kYes, 0}};
    execute("MessageBox", {"t", "x", "0", "4", "R"});
    ASSERT_EQ(platform.boxes.size(), c.boxes) << c.error;
    if (c.boxes == 2) {
      EXPECT_EQ(platform.boxes[1].owner, 0u);
    }
    EXPECT_EQ(GetVariable(variables, "R"), c.stored) << c.error;
  }
}

TEST_F(InteractionCommandsTest, SilentRunsShowNothingAndLeaveTheResultAlone) {
  variables.setSilent(true);
  variables.SetValue("KEPT", "before");
  execute("MessageBox", {"t", "x", "1", "4", "KEPT"});
  execute("MessageBox", {"t", "x", "1", "4", "FRESH"});
  execute("MessageBalloon", {"t", "x", "0", "5"});
  EXPECT_TRUE(platform.boxes.empty());
  EXPECT_TRUE(platform.balloons.empty());
  EXPECT_EQ(GetVariable(variables, "KEPT"), "before");
  EXPECT_FALSE(VariableExists(variables, "FRESH"));
  EXPECT_FALSE(platform.iconShowing);
  // A code that is no integer is still the line's error.
  EXPECT_THROW(execute("MessageBox", {"t", "x", "one", "4", "KEPT"}), ScriptRuntimeError);
}

TEST_F(InteractionCommandsTest, CodesThatAreNoIntegersAreRuntimeErrors) {
  EXPECT_THROW(execute("MessageBox", {"t", "x", "1", "OK", "R"}), ScriptRuntimeError);
  EXPECT_THROW(execute("MessageBox", {"t", "x", "", "1", "R"}), ScriptRuntimeError);
  EXPECT_THROW(execute("MessageBalloon", {"t", "x", "0", "10s"}), ScriptRuntimeError);
  EXPECT_THROW(execute("MessageBalloon", {"t", "x", "warning", "10"}), ScriptRuntimeError);
  EXPECT_TRUE(platform.boxes.empty());
  EXPECT_FALSE(VariableExists(variables, "R"));
}

TEST_F(InteractionCommandsTest, TitleAndTextAreTranslatedWhileALanguageIsCurrent) {
  control.table[{"Setup", 1}] = "Installation von $TITLE$";
  control.table[{"Continue?", 2}] = "Weiter?";
  execute("MessageBox", {"Setup", "Continue?", "1", "4", "R"});
  EXPECT_EQ(platform.boxes.back().title, "Setup");
  variables.SetValue("LANGUAGE", "German");
  execute("MessageBox", {"Setup", "Continue?", "1", "4", "R"});
  EXPECT_EQ(platform.boxes.back().title, "Installation von Norla");
  EXPECT_EQ(platform.boxes.back().text, "Weiter?");
  execute("MessageBalloon", {"Setup", "Continue?", "1", "12"});
  EXPECT_EQ(platform.balloons.back().title, "Installation von Norla");
}

TEST_F(InteractionCommandsTest, BalloonShowsTheIconForAClampedTime) {
  execute("MessageBalloon", {"Downloading", "Part 1 of 3", "1", "5"});
  execute("MessageBalloon", {"Downloading", "Part 2 of 3", "2", "60"});
  ASSERT_EQ(platform.balloons.size(), 2u);
  EXPECT_EQ(platform.balloons[0].timeoutMilliseconds, 10000);
  EXPECT_EQ(platform.balloons[0].icon, BalloonIcon::kWarning);
  EXPECT_EQ(platform.balloons[0].text, "Part 1 of 3");
  EXPECT_EQ(platform.balloons[1].timeoutMilliseconds, 30000);
  EXPECT_EQ(platform.balloons[1].icon, BalloonIcon::kError);
  EXPECT_TRUE(platform.iconShowing);
  EXPECT_EQ(platform.hint, "Norla");
  EXPECT_TRUE(window().trayIconShowing);
}

TEST_F(InteractionCommandsTest, SystemTrayMovesTheWizardIntoTheTrayAndBack) {
  variables.SetValue("WINDOWHANDLE", "77");
  execute("System Tray", {"true", "-1", "True", "yes"});
  EXPECT_TRUE(platform.calls.empty());
  EXPECT_FALSE(platform.iconShowing);

  execute("System Tray", {"TRUE", "", "", ""});
  EXPECT_EQ(platform.calls, std::vector<std::string>{"hide 77"});
  EXPECT_TRUE(platform.iconShowing);
  EXPECT_EQ(platform.hint, "Norla");
  EXPECT_TRUE(window().trayMinimized);
  EXPECT_TRUE(window().trayIconShowing);

  // A dialog displayed while in the tray comes up with the wizard.
  bool pendingShown = false;
  window().pendingDialog = [&] { pendingShown = true; };
  execute("System Tray", {"", "", "TRUE", ""});
  EXPECT_TRUE(pendingShown);
  EXPECT_FALSE(window().pendingDialog);
  EXPECT_FALSE(window().trayMinimized);
  EXPECT_EQ(platform.calls.back(), "back 77");
  EXPECT_TRUE(platform.iconShowing);

  execute("System Tray", {"TRUE", "", "", "TRUE"});
  EXPECT_FALSE(platform.iconShowing);
  EXPECT_FALSE(window().trayIconShowing);
  EXPECT_FALSE(window().trayMinimized);
  EXPECT_EQ(platform.calls, (std::vector<std::string>{"hide 77", "back 77", "hide 77", "back 77"}));
}

TEST_F(InteractionCommandsTest, TheEndOfTheScriptHidesTheTrayIcon) {
  execute("System Tray", {"", "TRUE", "", ""});
  EXPECT_TRUE(platform.iconShowing);
  EXPECT_TRUE(platform.calls.empty());
  endScript();
  EXPECT_FALSE(platform.iconShowing);
  EXPECT_FALSE(window().trayIconShowing);
}

TEST_F(InteractionCommandsTest, SilentTrayKeepsTheIconHiddenButStillHoldsDialogs) {
  variables.setSilent(true);
  execute("System Tray", {"TRUE", "TRUE", "", ""});
  EXPECT_FALSE(platform.iconShowing);
  EXPECT_TRUE(window().trayMinimized);
}

TEST_F(InteractionCommandsTest, WithoutAPlatformVisibleCommandsFail) {
  run.state<InteractionLink>().platform = nullptr;
  EXPECT_THROW(execute("MessageBox", {"t", "x", "0", "1", "R"}), ScriptRuntimeError);
  variables.setSilent(true);
  execute("MessageBox", {"t", "x", "0", "1", "R"});
  EXPECT_FALSE(VariableExists(variables, "R"));
}

}  // namespace
}  // namespace brennic::ui

#include "ui/runtime/interaction_commands.h"

#include <functional>
#include <string>
#include <utility>

#include "script/handler_context.h"
#include "script/integer_text.h"
#include "script/interpreter.h"
#include "script/run_context.h"
#include "script/translated_parameter.h"
#include "script/variable_manager.h"
#include "ui/runtime/interaction_platform.h"
#include "ui/runtime/message_requests.h"
#include "ui/runtime/wizard_window_state.h"

namespace brennic::ui {
namespace {

constexpr int kTitleSlot = 1;
constexpr int kTextSlot = 2;
constexpr std::string_view kWindowHandleVariable = "WINDOWHANDLE";
constexpr std::string_view kTitleVariable = "TITLE";
constexpr std::int32_t kMillisecondsPerSecond = 1000;

InteractionPlatform& platformOf(RunContext& run) {
  if (InteractionLink* link = run.find<InteractionLink>(); link != nullptr && link->platform) {
    return *link->platform;
  }
  throw ScriptRuntimeError("Message boxes and the tray icon are not available in this run");
}

// The non-modal dialog on screen (WINDOWHANDLE), or 0.
WindowValue dialogWindow(const TVariableManager& variables) {
  const std::optional<std::int64_t> handle =
      parseInteger64(GetVariable(variables, kWindowHandleVariable));
  return handle && *handle > 0 ? static_cast<WindowValue>(*handle) : 0;
}

void showTrayIcon(RunContext& run, InteractionPlatform& platform) {
  platform.showTrayIcon(GetVariable(run.variables(), kTitleVariable));
  run.state<WizardWindowState>().trayIconShowing = true;
}

// MessageBox: 1 title, 2 text (each expanded, and while a language is
// current translated in slots 1 and 2 and expanded again), 3 icon code, 4
// buttons code (decimal integers), 5 result variable (may be empty). Writes
// the pressed button's text into 5; a silent run shows nothing and leaves 5
// untouched.
void messageBoxCommand(HandlerContext& context) {
  const std::string title = translatedParameter(context, 1, kTitleSlot);
  const std::string text = translatedParameter(context, 2, kTextSlot);
  const MessageIcon icon = messageIconOf(context.integerParameter(3));
  const MessageButtons buttons = messageButtonsOf(context.integerParameter(4));
  if (context.variables().silent()) return;
  InteractionPlatform& platform = platformOf(context.run());
  MessageBoxReply reply =
      platform.showMessageBox(dialogWindow(context.variables()), text, title, icon, buttons);
  // The dialog that owned the box may be gone already.
  if (!reply.pressed && retryWithoutOwner(reply.error)) {
    reply = platform.showMessageBox(0, text, title, icon, buttons);
  }
  context.setResult(context.parameter(5),
                    reply.pressed ? pressedButtonText(*reply.pressed) : kNoMessageBoxText);
}

// MessageBalloon: 1 title, 2 text (as for MessageBox), 3 icon code (0
// information, 1 warning, 2 error), 4 timeout in seconds (a decimal integer,
// kept between 10 and 30). Shows the tray icon with TITLE as its tip and the
// balloon at it; a silent run shows nothing.
void messageBalloonCommand(HandlerContext& context) {
  Balloon balloon;
  balloon.title = translatedParameter(context, 1, kTitleSlot);
  balloon.text = translatedParameter(context, 2, kTextSlot);
  balloon.icon = balloonIconOf(context.integerParameter(3));
  balloon.timeoutMilliseconds =
      balloonTimeoutSeconds(context.integerParameter(4)) * kMillisecondsPerSecond;
  if (context.variables().silent()) return;
  InteractionPlatform& platform = platformOf(context.run());
  showTrayIcon(context.run(), platform);
  platform.showBalloon(balloon);
}

// System Tray: four flags, each acting only when it reads exactly "TRUE", in
// this order: 1 the wizard goes to the tray (the dialog in WINDOWHANDLE is
// hidden, dialogs displayed meanwhile wait), 2 the tray icon shows, 3 the
// wizard comes back, 4 the tray icon goes and the wizard comes back.
void systemTrayCommand(HandlerContext& context) {
  const SystemTrayFlags flags = systemTrayFlagsOf(context.parameter(1), context.parameter(2),
                                                  context.parameter(3), context.parameter(4));
  if (!flags.minimizeToTray && !flags.showIcon && !flags.restoreWizard &&
      !flags.hideIconAndRestore) {
    return;
  }
  RunContext& run = context.run();
  InteractionPlatform& platform = platformOf(run);
  WizardWindowState& window = run.state<WizardWindowState>();
  const bool silent = context.variables().silent();
  const WindowValue dialog = dialogWindow(context.variables());
  if (flags.minimizeToTray) {
    if (!silent) showTrayIcon(run, platform);
    if (dialog != 0) platform.hideWindow(dialog);
    window.trayMinimized = true;
  }
  if (flags.showIcon && !silent) showTrayIcon(run, platform);
  if (flags.hideIconAndRestore) {
    platform.hideTrayIcon();
    window.trayIconShowing = false;
  }
  if (flags.restoreWizard || flags.hideIconAndRestore) {
    window.trayMinimized = false;
    // A dialog displayed while the wizard was in the tray waits no longer:
    // left waiting it would come up at some later restore, long after the
    // script moved on.
    if (std::function<void()> pending = std::exchange(window.pendingDialog, nullptr)) pending();
    if (dialog != 0) platform.bringBackWindow(dialog);
  }
}

constexpr CommandEntry kInteractionCommands[] = {
    {"MessageBox", messageBoxCommand},
    {"MessageBalloon", messageBalloonCommand},
    {"System Tray", systemTrayCommand},
};

}  // namespace

std::span<const CommandEntry> interactionCommands() { return kInteractionCommands; }

void wireInteractionCommands(DispatchTable& table, InterpreterServices& services) {
  table.add(interactionCommands());
  services.exitScriptSteps.emplace_back([](RunContext& run) {
    WizardWindowState* window = run.find<WizardWindowState>();
    if (window == nullptr || !window->trayIconShowing) return;
    if (InteractionLink* link = run.find<InteractionLink>(); link && link->platform) {
      link->platform->hideTrayIcon();
    }
    window->trayIconShowing = false;
  });
}

}  // namespace brennic::ui

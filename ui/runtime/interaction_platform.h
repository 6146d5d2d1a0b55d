// What the message box, balloon and tray commands need from the system: the
// system's message box, the wizard's notification-area icon with its
// balloon, and the window of the non-modal dialog on screen. The Win32 one
// (ui/win32/interaction_platform_win32.h) keeps the icon on the hidden service
// form; native tests supply their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/runtime/message_requests.h"
#include "ui/runtime/wizard_window_state.h"

namespace brennic::ui {

// What a message box call gave: the button pressed, or none when the box
// could not be shown, with the system's error code of that failure.
struct MessageBoxReply {
  std::optional<PressedButton> pressed;
  std::uint32_t error = 0;
};

struct Balloon {
  std::string title;
  std::string text;
  BalloonIcon icon = BalloonIcon::kInformation;
  std::int32_t timeoutMilliseconds = 10000;
};

class InteractionPlatform {
 public:
  virtual ~InteractionPlatform() = default;

  // A modal message box owned by `owner` (0: none). Texts are engine text.
  virtual MessageBoxReply showMessageBox(WindowValue owner, std::string_view text,
                                         std::string_view title, MessageIcon icon,
                                         MessageButtons buttons) = 0;

  // Shows the notification-area icon with `hint` as its tip (or changes the
  // tip of the icon shown).
  virtual void showTrayIcon(std::string_view hint) = 0;
  virtual void hideTrayIcon() = 0;
  // Shows a balloon at the icon, which must be showing.
  virtual void showBalloon(const Balloon& balloon) = 0;

  virtual void hideWindow(WindowValue window) = 0;
  // Shows the window, brings it to the top, restores it (SC_RESTORE) and
  // makes it the foreground window.
  virtual void bringBackWindow(WindowValue window) = 0;
};

// The run's link to the platform: run().state<InteractionLink>(). A run
// without one (native tests of other commands, a headless run) fails the
// commands that need a window with a runtime error; silent lines still pass.
struct InteractionLink {
  InteractionPlatform* platform = nullptr;
};

}  // namespace brennic::ui

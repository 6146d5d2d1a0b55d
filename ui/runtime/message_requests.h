// What the script asks of the user outside the wizard pages, as values: the
// message box's icon and buttons from their codes and the text of the
// button pressed, the balloon's icon and how long it stays, and the four
// flags of "System Tray". The Windows half (ui/win32/interaction_platform_win32.h)
// turns these into MessageBoxA flags and notification-area calls.
#pragma once

#include <cstdint>
#include <string_view>

namespace brennic::ui {

enum class MessageIcon : std::uint8_t { kNone, kInformation, kQuestion, kWarning, kError };

enum class MessageButtons : std::uint8_t {
  kAbortRetryIgnore,
  kOk,
  kOkCancel,
  kRetryCancel,
  kYesNo,
  kYesNoCancel,
};

enum class PressedButton : std::uint8_t { kOk, kCancel, kAbort, kRetry, kIgnore, kYes, kNo };

// Icon codes 0 information, 1 question, 2 warning, 3 error; any other code
// shows no icon.
[[nodiscard]] MessageIcon messageIconOf(std::int32_t code);
// Buttons codes 0 to 5 (abort-retry-ignore, OK, OK-cancel, retry-cancel,
// yes-no, yes-no-cancel); any other code is OK alone.
[[nodiscard]] MessageButtons messageButtonsOf(std::int32_t code);
// "OK", "CANCEL", "ABORT", "RETRY", "IGNORE", "YES", "NO".
[[nodiscard]] std::string_view pressedButtonText(PressedButton pressed);
// Stored when no message box could be shown at all.
inline constexpr std::string_view kNoMessageBoxText = "ERROR";

// The system's errors after which a message box is shown once more without
// its owner: an invalid window handle (1400) and 127 (a procedure not found).
[[nodiscard]] bool retryWithoutOwner(std::uint32_t lastError);

enum class BalloonIcon : std::uint8_t { kNone, kInformation, kWarning, kError };

// Balloon icon codes 0 information, 1 warning, 2 error; any other code shows
// no icon.
[[nodiscard]] BalloonIcon balloonIconOf(std::int32_t code);
// The seconds a balloon stays: the request raised to 10, lowered to 30.
[[nodiscard]] std::int32_t balloonTimeoutSeconds(std::int32_t requested);

// "System Tray": each flag acts only when its parameter is exactly "TRUE".
struct SystemTrayFlags {
  bool minimizeToTray = false;      // 1
  bool showIcon = false;            // 2
  bool restoreWizard = false;       // 3
  bool hideIconAndRestore = false;  // 4
  friend bool operator==(const SystemTrayFlags&, const SystemTrayFlags&) = default;
};
[[nodiscard]] SystemTrayFlags systemTrayFlagsOf(std::string_view first, std::string_view second,
                                                std::string_view third, std::string_view fourth);

}  // namespace brennic::ui

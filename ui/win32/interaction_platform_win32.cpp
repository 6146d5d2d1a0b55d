#include "ui/win32/interaction_platform_win32.h"

#include <windows.h>

#include <string>

#include "ui/win32/image_list_pool_win32.h"

namespace brennic::ui {
namespace {

HWND windowOf(WindowValue value) { return reinterpret_cast<HWND>(value); }

UINT iconFlag(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kInformation:
      return MB_ICONINFORMATION;
    case MessageIcon::kQuestion:
      return MB_ICONQUESTION;
    case MessageIcon::kWarning:
      return MB_ICONWARNING;
    case MessageIcon::kError:
      return MB_ICONERROR;
    case MessageIcon::kNone:
      break;
  }
  return 0;
}

UINT buttonsFlag(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::kAbortRetryIgnore:
      return MB_ABORTRETRYIGNORE;
    case MessageButtons::kOk:
      return MB_OK;
    case MessageButtons::kOkCancel:
      return MB_OKCANCEL;
    case MessageButtons::kRetryCancel:
      return MB_RETRYCANCEL;
    case MessageButtons::kYesNo:
      return MB_YESNO;
    case MessageButtons::kYesNoCancel:
      return MB_YESNOCANCEL;
  }
  return MB_OK;
}

std::optional<PressedButton> pressedOf(int result) {
  switch (result) {
    case IDOK:
      return PressedButton::kOk;
    case IDCANCEL:
      return PressedButton::kCancel;
    case IDABORT:
      return PressedButton::kAbort;
    case IDRETRY:
      return PressedButton::kRetry;
    case IDIGNORE:
      return PressedButton::kIgnore;
    case IDYES:
      return PressedButton::kYes;
    case IDNO:
      return PressedButton::kNo;
    default:
      return std::nullopt;
  }
}

}  // namespace

MessageBoxReply Win32InteractionPlatform::showMessageBox(WindowValue owner, std::string_view text,
                                                         std::string_view title, MessageIcon icon,
                                                         MessageButtons buttons) {
  ::SetLastError(ERROR_SUCCESS);
  const int result =
      ::MessageBoxA(windowOf(owner), std::string(text).c_str(), std::string(title).c_str(),
                    iconFlag(icon) | buttonsFlag(buttons));
  MessageBoxReply reply;
  reply.pressed = pressedOf(result);
  if (!reply.pressed) reply.error = ::GetLastError();
  return reply;
}

void Win32InteractionPlatform::showTrayIcon(std::string_view hint) { pool_.showTrayIcon(hint); }

void Win32InteractionPlatform::hideTrayIcon() { pool_.hideTrayIcon(); }

void Win32InteractionPlatform::showBalloon(const Balloon& balloon) {
  pool_.showBalloon(balloon.title, balloon.text, balloon.icon, balloon.timeoutMilliseconds);
}

void Win32InteractionPlatform::hideWindow(WindowValue window) {
  ::ShowWindow(windowOf(window), SW_HIDE);
}

void Win32InteractionPlatform::bringBackWindow(WindowValue window) {
  HWND handle = windowOf(window);
  ::ShowWindow(handle, SW_SHOW);
  ::BringWindowToTop(handle);
  ::SendMessageW(handle, WM_SYSCOMMAND, SC_RESTORE, 0);
  ::SetForegroundWindow(handle);
}

}  // namespace brennic::ui

#include "tests/gui/driver/waiting.h"

#include <algorithm>

namespace brennic::gui {
namespace {

void CALLBACK onWindowEvent(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {
  // Arriving is all that matters: the wait returns and the caller looks again.
}

// One hook for the driver's whole life; events reach this thread as messages.
void ensureHook() {
  static const HWINEVENTHOOK hook =
      ::SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, onWindowEvent, 0, 0,
                        WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
  (void)hook;
}

}  // namespace

void waitForChange(const Deadline& deadline, unsigned pollMs) {
  ensureHook();
  const DWORD timeout = std::min<DWORD>(pollMs, deadline.remainingMs());
  ::MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
}

}  // namespace brennic::gui

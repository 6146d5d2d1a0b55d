#pragma once
// Window state the wizard's dialogs and the notification-area icon share
// during a run: run().state<ui::WizardWindowState>(). Window handles are kept
// as opaque values so portable code (and native tests) can hold the state.

#include <cstdint>
#include <functional>

namespace brennic::ui {

using WindowValue = std::uintptr_t;  // an HWND on Windows; 0 for none

struct WizardWindowState {
  // The wizard was put into the notification area (System Tray flag 1, or a
  // dialog minimized while the tray icon shows). Dialogs shown meanwhile wait
  // as the pending dialog.
  bool trayMinimized = false;
  // The tray icon is visible.
  bool trayIconShowing = false;
  // The dialog window on screen, brought back by a refused close or from the
  // tray.
  WindowValue currentDialogWindow = 0;
  // Shows the dialog that waited while the wizard was in the tray; empty when
  // none waits.
  std::function<void()> pendingDialog;
};

}  // namespace brennic::ui

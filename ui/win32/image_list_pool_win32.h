// The engine's hidden service form, `TImageListPool`: a window of its own
// class that never shows. It owns the wizard's notification-area icon (its
// clicks bring the wizard back from the tray), the image list of the
// component tree and the component tree's popup menu. One lives for each
// run, on the thread that runs the script and owns the dialogs.
#pragma once

#include <windows.h>
// The image list's handle type builds on <windows.h>.
#include <commctrl.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "ui/runtime/dialog_surface.h"
#include "ui/runtime/message_requests.h"

namespace brennic::ui {

// The message the icon sends its owner (wParam the icon's id, lParam the
// mouse message), as the shell sends it for icons of the classic version.
inline constexpr UINT kTrayIconMessage = WM_APP + 1;
inline constexpr UINT kTrayIconId = 1;

class TImageListPool {
 public:
  TImageListPool();
  // Takes the icon out of the notification area.
  ~TImageListPool();
  TImageListPool(const TImageListPool&) = delete;
  TImageListPool& operator=(const TImageListPool&) = delete;

  [[nodiscard]] HWND window() const { return window_; }

  // --- Tray: the notification-area icon -----------------------------------------
  // Adds the icon with `hint` as its tip, or changes the tip of the icon shown.
  // False when the shell has no notification area to take it.
  bool showTrayIcon(std::string_view hint);
  void hideTrayIcon();
  [[nodiscard]] bool trayIconShowing() const { return trayIconShowing_; }
  // A balloon at the icon; the timeout in milliseconds (the shell may keep
  // it shorter or longer).
  void showBalloon(std::string_view title, std::string_view text, BalloonIcon icon,
                   int timeoutMilliseconds);
  // Runs for a click and a double click on the icon (TrayClick,
  // TrayDblClick), on the window's thread. Must not throw.
  std::function<void()> onTrayClick;

  // --- ImageList: the component tree's state images ------------------------------
  // Two square images `size` pixels wide, an empty box (0: not selected) and a
  // ticked one (1: selected). The list stays the pool's: a tree view shows it
  // (TVM_SETIMAGELIST) and never destroys it. Made on first use at each size
  // asked for; nullptr when the common controls cannot make one.
  HIMAGELIST componentStateImages(int size);

  // --- Popup: a menu at a screen position -----------------------------------------
  // Shows the items (hidden ones take no place) and returns the index of the
  // one chosen, or nothing when the menu was dismissed. `owner` is the window
  // the menu belongs to.
  std::optional<std::size_t> popup(HWND owner, ScreenPoint position,
                                   std::span<const PopupMenuItem> items);

 private:
  static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
  bool trayIconShowing_ = false;
  struct StateImages {
    int size = 0;
    HIMAGELIST list = nullptr;
  };
  std::vector<StateImages> stateImages_;
};

}  // namespace brennic::ui

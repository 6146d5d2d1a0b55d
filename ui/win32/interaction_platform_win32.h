// The message box, balloon and tray commands' system on Windows: MessageBoxA
// for the boxes, the service form's notification-area icon
// (ui/win32/image_list_pool_win32.h) for the tray and its balloons, and the
// window functions for the dialog in WINDOWHANDLE.
#pragma once

#include "ui/runtime/interaction_platform.h"

namespace brennic::ui {

class TImageListPool;

class Win32InteractionPlatform final : public InteractionPlatform {
 public:
  // `pool` outlives the platform.
  explicit Win32InteractionPlatform(TImageListPool& pool) : pool_(pool) {}

  MessageBoxReply showMessageBox(WindowValue owner, std::string_view text, std::string_view title,
                                 MessageIcon icon, MessageButtons buttons) override;
  void showTrayIcon(std::string_view hint) override;
  void hideTrayIcon() override;
  void showBalloon(const Balloon& balloon) override;
  void hideWindow(WindowValue window) override;
  void bringBackWindow(WindowValue window) override;

 private:
  TImageListPool& pool_;
};

}  // namespace brennic::ui

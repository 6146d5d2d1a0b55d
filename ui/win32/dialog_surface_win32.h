// The dialog surface on Windows: the live side of a dialog that the dialog
// runtime drives (ui/runtime/dialog_surface.h), made of the dialog view's windows
// (ui/win32/dialog_view_win32.h). It turns the view's events into the runtime's
// and its typed calls into the view's control operations.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "ui/runtime/dialog_surface.h"

namespace brennic::ui {

class DialogView;
class TImageListPool;

// Keeps the views of the surfaces it made while they live, so the thread's
// message loop can hand each message to the dialog it belongs to. Outlives
// every surface it made. The surfaces' popup menus and the component tree's
// images come from `pool`, which outlives the factory.
class Win32DialogSurfaceFactory final : public DialogSurfaceFactory {
 public:
  explicit Win32DialogSurfaceFactory(TImageListPool& pool) : pool_(pool) {}

  // The surface makes the dialog's windows on the first call that needs them;
  // that call throws std::runtime_error when they cannot be created.
  std::unique_ptr<DialogSurface> createSurface(DialogForm& form, DialogEvents& events) override;

  // The dialog keys of the message's dialog; true when it handled the
  // message, which must then not be dispatched.
  bool preTranslateMessage(MSG& message);

  void addView(DialogView& view);
  void removeView(const DialogView& view);
  [[nodiscard]] TImageListPool& pool() const { return pool_; }

 private:
  TImageListPool& pool_;
  std::vector<DialogView*> views_;
};

}  // namespace brennic::ui

// The dialog surface on Windows: the live side of a dialog that the dialog
// runtime drives (ui/dialog_surface.h), made of the dialog view's windows
// (ui/dialog_view_win32.h). It turns the view's events into the runtime's
// and its typed calls into the view's control operations.
#pragma once

#include <memory>

#include "ui/dialog_surface.h"

namespace brennic::ui {

class Win32DialogSurfaceFactory final : public DialogSurfaceFactory {
 public:
  // Throws std::runtime_error when the dialog's window cannot be created.
  std::unique_ptr<DialogSurface> createSurface(DialogForm& form, DialogEvents& events) override;
};

}  // namespace brennic::ui

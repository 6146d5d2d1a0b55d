// Properties by name over a shown dialog: rules and the binding pass read
// "Edit1.Text" from the edit's window and write "Button1.Enabled" to the
// button's window. Every write goes to the model first (which checks the
// value); the properties that live in the windows are then applied to them.
#pragma once

#include <memory>

#include "ui/model/dialog_property_access.h"
#include "ui/win32/view_control_win32.h"

namespace brennic::ui {

std::unique_ptr<DialogPropertyAccess> makeLiveProperties(ViewContext& view);

}  // namespace brennic::ui

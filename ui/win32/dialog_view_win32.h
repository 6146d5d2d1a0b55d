// The Win32 view of a dialog: the form's window and one real child window
// per component of its model, nested as designed, scaled from the
// definition's dots per inch to the screen's, with the designed fonts,
// colours, tab order, mnemonics and default and cancel buttons. The view
// reports the user's input to a DialogEventSink and gives the runtime typed
// operations on each control (view_control_win32.h) and property access by
// name over the live windows (`properties()`).
//
// The form is created hidden; the runtime shows and hides its window().
// Whoever runs the message loop passes each message to
// preTranslateMessage() first, which handles the dialog keys.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/model/dialog_form.h"
#include "ui/model/dialog_property_access.h"
#include "ui/win32/dialog_view_events.h"
#include "ui/win32/view_control_win32.h"

namespace brennic::ui {

class DialogView {
 public:
  // Creates the windows of `model`, which must outlive the view (rules and
  // the binding pass keep writing into it). Throws std::runtime_error when
  // the form's window cannot be created.
  static std::unique_ptr<DialogView> create(DialogForm& model, DialogEventSink& sink);
  virtual ~DialogView() = default;

  virtual HWND window() const = 0;
  virtual DialogForm& model() = 0;
  // The dots per inch the view is laid out at now.
  virtual int dpi() const = 0;

  // A control by component name (case-insensitive), or nullptr.
  virtual ViewControl* control(std::string_view name) = 0;
  // Every control, in component order.
  virtual const std::vector<std::unique_ptr<ViewControl>>& controls() const = 0;

  // Live properties for rules and bindings: what the user changes (Text,
  // Caption, Checked, ItemIndex, Position, Lines, Items), the window state
  // (Enabled, Visible, ReadOnly, MaxLength) and the looks (Color, Font.*)
  // are read from and written to the windows (and kept in the model);
  // every other property is the model's.
  virtual DialogPropertyAccess& properties() = 0;

  // The form's caption.
  virtual std::string caption() const = 0;
  virtual void setCaption(std::string_view caption) = 0;
  // Places the form in the middle of the work area of its monitor, or with
  // its top-left corner at a screen point.
  virtual void centreOnScreen() = 0;
  virtual void moveTo(int left, int top) = 0;

  // Tab and Shift+Tab, arrow keys in groups, Alt+mnemonics (labels focus
  // their FocusControl, else the next control), Enter for the focused or
  // default button, Escape for the cancel button. True when the message was
  // handled and must not be dispatched.
  virtual bool preTranslateMessage(MSG& message) = 0;
};

}  // namespace brennic::ui

#pragma once
// What a control shows, as "field value" lines that test scripts compare:
// every window has class, kind, id, name, text, enabled, visible, focused,
// rect and client (the window's and its client area's rectangles in screen
// pixels: left top right bottom); each kind of control adds its
// own fields (check state, items, selection, range and position, ...).
// Line breaks in values are written as \r and \n.

#include <windows.h>

#include <string>
#include <vector>

namespace brennic::gui {

enum class ControlKind {
  kWindow,  // anything else: a dialog, a static, a window of the program's own class
  kPushButton,
  kCheckBox,
  kRadioButton,
  kGroupBox,
  kEdit,
  kListBox,
  kComboBox,
  kProgressBar,
  kTrackBar,
  kTreeView,
  kListView,
  kTabControl,
};

[[nodiscard]] ControlKind kindOf(HWND control);

struct Field {
  std::string name;
  std::string value;
};

// All fields, or, when |only| names one of the fields every window has, just
// those (which needs no answer from the control's thread).
[[nodiscard]] std::vector<Field> readControl(HWND control, const std::string& only = "");

// The value of |name| in |fields|; the first one when it repeats.
[[nodiscard]] const Field* findField(const std::vector<Field>& fields, const std::string& name);

// True when some line "name value" of |fields| is exactly |line|.
[[nodiscard]] bool hasLine(const std::vector<Field>& fields, const std::string& line);

}  // namespace brennic::gui

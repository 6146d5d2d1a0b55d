#pragma once
// How a test finds a dialog's controls from another process: every control
// window created from a dialog definition carries a window property of this
// name (SetPropA) whose value is a global atom (GlobalAddAtomA) holding the
// component's name, e.g. "Button1". The atom is deleted when the window is
// destroyed. A reader compares GlobalGetAtomNameA(GetPropA(control, name)).
// Portable: the name alone, without any Windows header.

namespace brennic::ui {

inline constexpr char kControlNameProperty[] = "BrennicName";

}  // namespace brennic::ui

// The window classes the dialog view registers for the kinds it draws
// itself (labels, images, shapes, gauges, panels, the page viewer ...), and
// the routing of window messages to the ViewControl that owns the window:
// through the window's user data for those classes, through a replaced
// window procedure for the system's controls.
#pragma once

#include <windows.h>

namespace brennic::ui {

class ViewControl;

// Registers (once) a class whose windows pass their messages to the
// ViewControl given as the creation parameter. `style` holds class styles
// such as CS_DBLCLKS. `name` must live as long as the process (a literal).
const wchar_t* viewWindowClass(const wchar_t* name, UINT style = 0);

// Makes a system control's window pass its messages to `control` first.
void routeWindow(HWND window, ViewControl* control);
// The window's ordinary handling: the replaced procedure of a routed system
// control, DefWindowProc for the view's own classes.
LRESULT ordinaryHandling(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace brennic::ui

#pragma once
// What a user does to one control, done the way the control's parent sees
// it: every action ends in the notification a real user's action would send
// (BN_CLICKED, EN_CHANGE, LBN_SELCHANGE, CBN_SELCHANGE, TVN_SELCHANGED,
// LVN_ITEMCHANGED, TCN_SELCHANGE). Actions that may open a modal window post
// their message instead of sending it, so the driver never blocks on the box.

#include <windows.h>

#include <string>

#include "tests/gui/driver/waiting.h"

namespace brennic::gui {

// A button is clicked with BM_CLICK (posted); any other control, or any
// control when |realMouse|, with a real mouse click at its centre.
void clickControl(HWND top, HWND control, bool realMouse, const Deadline& deadline);

// WM_SETTEXT; a multi-line edit, which does not report that change itself,
// also tells its parent EN_CHANGE.
void setControlText(HWND control, const std::wstring& text);

// Selects an item of a list box, combo box, list view, tab control ("#N" or
// the item's text) or tree view ("#N" or "Parent/Child").
void selectItem(HWND control, const std::wstring& item);

// Sets a check box (or a radio button: only "on") by clicking it; with
// |item|, the check box of a tree view or list view item, by selecting the
// item and pressing Space as a user would.
void setChecked(HWND top, HWND control, bool checked, const std::wstring& item,
                const Deadline& deadline);

// Scrolls by |count| steps: "up", "down", "pageup", "pagedown", "top",
// "bottom", "left", "right" (WM_VSCROLL and WM_HSCROLL), or, when
// |realMouse|, the mouse wheel over the control ("up" and "down" only).
void scrollControl(HWND top, HWND control, const std::wstring& direction, int count, bool realMouse,
                   const Deadline& deadline);

}  // namespace brennic::gui

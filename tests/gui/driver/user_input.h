#pragma once
// Real keyboard and mouse input, as a user gives it: SendInput puts it into
// the system's input stream, which delivers it to the foreground window's
// focus (keys) or to the window under the pointer (mouse), whichever process
// owns them.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/gui/driver/waiting.h"

namespace brennic::gui {

// Presses each key in turn. A key is a name (Enter, Escape, Tab, Space,
// Backspace, Delete, Insert, Home, End, PageUp, PageDown, Up, Down, Left,
// Right, F1..F12) or one letter or digit, optionally after modifiers joined
// by "+": Shift+Tab, Alt+N, Ctrl+A. Throws DriverError(kExitUsage) for an
// unknown name.
void pressKeys(const std::vector<std::wstring>& keys);

// Types |text| character by character (Unicode key events).
void typeText(std::wstring_view text);

void clickAt(POINT point);
// Turns the mouse wheel at |point| by |notches| (positive: away from the user).
void turnWheelAt(POINT point, int notches);

// Makes |top| the foreground window and waits until it is.
void bringToForeground(HWND top, const Deadline& deadline);
// Gives |control| the keyboard focus (its window must be in the foreground)
// and waits until it has it.
void focusControl(HWND control, const Deadline& deadline);

// Returns once the thread of |window| has taken the input sent so far out of
// its queue and handled it (two message round trips).
void settleInput(HWND window);

[[nodiscard]] POINT centreOf(HWND window);

}  // namespace brennic::gui

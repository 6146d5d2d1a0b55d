#pragma once
// Finding the window or control a command is about, and the facts about a
// window that every command prints. Texts of other processes' windows are
// read with messages that give up after a few seconds, so a window that no
// longer answers makes a command fail instead of hanging it.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/gui/driver/request.h"
#include "tests/gui/driver/waiting.h"

namespace brennic::gui {

// Visible top-level windows of other processes that match, topmost first.
[[nodiscard]] std::vector<HWND> matchingWindows(const WindowSelector& selector);

// The control of |top| that |selector| names (|top| itself for an empty
// selector), hidden ones included; null when there is none.
[[nodiscard]] HWND findControl(HWND top, const ControlSelector& selector);

// The first control that the request's selectors name in a visible window.
struct Target {
  HWND top = nullptr;
  HWND control = nullptr;
};
[[nodiscard]] std::optional<Target> findTarget(const Request& request);

// Waits for the request's target; when |actionable|, also until it is
// visible and enabled. Throws DriverError(kExitTimeout) naming what is missing.
[[nodiscard]] Target waitForTarget(const Request& request, const Deadline& deadline,
                                   bool actionable);

[[nodiscard]] std::wstring windowText(HWND window);
[[nodiscard]] std::wstring windowClass(HWND window);
// The dialog component name from the window's name property, or empty.
[[nodiscard]] std::wstring controlName(HWND window);
[[nodiscard]] RECT screenRect(HWND window);

// "<handle> <class> <left> <top> <right> <bottom> <text>": the line that
// wait-window and windows print.
[[nodiscard]] std::string describeWindow(HWND window);

// A message to a window of another process, given up after |timeoutMs|
// (DriverError: the window does not respond).
LRESULT sendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam, unsigned timeoutMs = 5000);

// A short description of the selectors, for error messages.
[[nodiscard]] std::string describeSelectors(const Request& request);

}  // namespace brennic::gui

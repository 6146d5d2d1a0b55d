#include "tests/gui/driver/window_search.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "tests/gui/driver/driver_error.h"
#include "tests/gui/driver/text.h"
#include "ui/win32/control_name.h"

namespace brennic::gui {
namespace {

constexpr unsigned kTextTimeoutMs = 2000;
constexpr UINT kTextFlags = SMTO_NORMAL | SMTO_ABORTIFHUNG;

// The text the system keeps for a window (what WM_SETTEXT last stored).
std::wstring storedText(HWND window) {
  wchar_t text[2048] = {};
  const int n = ::InternalGetWindowText(window, text, static_cast<int>(std::size(text)));
  return std::wstring(text, static_cast<std::size_t>(n));
}

bool windowMatches(HWND window, const WindowSelector& selector) {
  if (selector.className && windowClass(window) != *selector.className) return false;
  if (!selector.caption && !selector.captionHas) return true;
  const std::wstring caption = windowText(window);
  if (selector.caption && caption != *selector.caption) return false;
  if (selector.captionHas && caption.find(*selector.captionHas) == std::wstring::npos) {
    return false;
  }
  return true;
}

struct WindowList {
  const WindowSelector* selector;
  std::vector<HWND> windows;
};

BOOL CALLBACK collectTopLevel(HWND window, LPARAM context) {
  auto& list = *reinterpret_cast<WindowList*>(context);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  if (process == ::GetCurrentProcessId() || !::IsWindowVisible(window)) return TRUE;
  if (windowMatches(window, *list.selector)) list.windows.push_back(window);
  return TRUE;
}

struct ControlSearch {
  const ControlSelector* selector;
  int classMatches = 0;
  HWND found = nullptr;
};

bool controlMatches(HWND control, ControlSearch& search) {
  const ControlSelector& selector = *search.selector;
  if (selector.id && ::GetDlgCtrlID(control) != *selector.id) return false;
  if (selector.name && controlName(control) != *selector.name) return false;
  if (selector.text && !sameLabel(windowText(control), *selector.text)) return false;
  if (selector.className) {
    if (::_wcsicmp(windowClass(control).c_str(), selector.className->c_str()) != 0) return false;
    return search.classMatches++ == selector.index;
  }
  return true;
}

BOOL CALLBACK searchChild(HWND control, LPARAM context) {
  auto& search = *reinterpret_cast<ControlSearch*>(context);
  if (!controlMatches(control, search)) return TRUE;
  search.found = control;
  return FALSE;
}

std::string describeWindowSelector(const WindowSelector& selector) {
  std::string text;
  if (selector.caption) text += " caption '" + toUtf8(*selector.caption) + "'";
  if (selector.captionHas) text += " caption containing '" + toUtf8(*selector.captionHas) + "'";
  if (selector.className) text += " class " + toUtf8(*selector.className);
  return text.empty() ? "any visible window" : "window with" + text;
}

std::string describeControlSelector(const ControlSelector& selector) {
  std::string text;
  if (selector.name) text += " name " + toUtf8(*selector.name);
  if (selector.className) {
    text += " class " + toUtf8(*selector.className) + " #" + std::to_string(selector.index);
  }
  if (selector.text) text += " text '" + toUtf8(*selector.text) + "'";
  if (selector.id) text += " id " + std::to_string(*selector.id);
  return "control with" + text;
}

}  // namespace

std::vector<HWND> matchingWindows(const WindowSelector& selector) {
  WindowList list{&selector, {}};
  ::EnumWindows(collectTopLevel, reinterpret_cast<LPARAM>(&list));
  return list.windows;
}

HWND findControl(HWND top, const ControlSelector& selector) {
  if (selector.empty()) return top;
  ControlSearch search{&selector};
  ::EnumChildWindows(top, searchChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::optional<Target> findTarget(const Request& request) {
  for (HWND top : matchingWindows(request.window)) {
    if (HWND control = findControl(top, request.control)) return Target{top, control};
  }
  return std::nullopt;
}

Target waitForTarget(const Request& request, const Deadline& deadline, bool actionable) {
  const auto ready = [&]() -> std::optional<Target> {
    std::optional<Target> target = findTarget(request);
    if (target && actionable &&
        (!::IsWindowVisible(target->control) || !::IsWindowEnabled(target->control))) {
      return std::nullopt;
    }
    return target;
  };
  if (std::optional<Target> target = waitFor(deadline, ready)) return *target;
  std::string what = describeSelectors(request);
  if (actionable && findTarget(request)) what += " is there but not visible and enabled";
  throw DriverError(kExitTimeout,
                    "timed out after " + std::to_string(deadline.totalMs()) + " ms: " + what);
}

LRESULT sendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam, unsigned timeoutMs) {
  DWORD_PTR result = 0;
  if (!::SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, timeoutMs, &result)) {
    throw DriverError(kExitFailed, "window " + describeWindow(window) + " does not respond");
  }
  return static_cast<LRESULT>(result);
}

std::wstring windowText(HWND window) {
  // A top-level window's caption is kept by the system, and asking a window
  // whose thread pumps no messages (start-up's windows) would only wait.
  if (::GetAncestor(window, GA_PARENT) == ::GetDesktopWindow()) return storedText(window);
  DWORD_PTR length = 0;
  if (::SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, kTextFlags, kTextTimeoutMs, &length)) {
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (::SendMessageTimeoutW(window, WM_GETTEXT, text.size(),
                              reinterpret_cast<LPARAM>(text.data()), kTextFlags, kTextTimeoutMs,
                              &copied)) {
      text.resize(std::min<std::size_t>(copied, length));
      return text;
    }
  }
  return storedText(window);
}

std::wstring windowClass(HWND window) {
  wchar_t name[256] = {};
  const int n = ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return std::wstring(name, static_cast<std::size_t>(n));
}

std::wstring controlName(HWND window) {
  const auto atom =
      static_cast<ATOM>(reinterpret_cast<UINT_PTR>(::GetPropA(window, ui::kControlNameProperty)));
  if (atom == 0) return {};
  wchar_t name[256] = {};
  const UINT n = ::GlobalGetAtomNameW(atom, name, static_cast<int>(std::size(name)));
  return std::wstring(name, n);
}

RECT screenRect(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return rect;
}

std::string describeWindow(HWND window) {
  const RECT rect = screenRect(window);
  char handle[32];
  std::snprintf(handle, sizeof handle, "%p", static_cast<void*>(window));
  return std::string(handle) + " " + toUtf8(windowClass(window)) + " " + std::to_string(rect.left) +
         " " + std::to_string(rect.top) + " " + std::to_string(rect.right) + " " +
         std::to_string(rect.bottom) + " " + toUtf8(storedText(window));
}

std::string describeSelectors(const Request& request) {
  std::string text = describeWindowSelector(request.window);
  if (!request.control.empty()) text += ", " + describeControlSelector(request.control);
  return text;
}

}  // namespace brennic::gui

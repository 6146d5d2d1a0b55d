// Loaded by Windows into the thread launch_probe watches: reports every
// top-level window that thread shows, at the moment it becomes visible.

#include <windows.h>

#include <cstdlib>

#include "tests/e2e/launch_probe_report.h"

namespace {

constexpr int kMessageBoxTextId = 0xFFFF;

HWND sinkWindow() {
  static const HWND sink = [] {
    char text[32] = {};
    const DWORD length = ::GetEnvironmentVariableA(launch_probe::kSinkVariable, text, sizeof text);
    if (length == 0 || length >= sizeof text) return HWND{};
    return reinterpret_cast<HWND>(static_cast<INT_PTR>(std::strtoull(text, nullptr, 16)));
  }();
  return sink;
}

bool isShownTopLevel(const CWPSTRUCT& message) {
  if (message.message != WM_WINDOWPOSCHANGED) return false;
  const auto& position = *reinterpret_cast<const WINDOWPOS*>(message.lParam);
  return (position.flags & SWP_SHOWWINDOW) &&
         !(::GetWindowLongPtrA(message.hwnd, GWL_STYLE) & WS_CHILD);
}

void report(HWND window) {
  const HWND sink = sinkWindow();
  if (sink == nullptr) return;
  launch_probe::ShownWindow shown{};
  shown.window = reinterpret_cast<std::uint64_t>(window);
  ::GetWindowRect(window, &shown.rect);
  ::GetClassNameA(window, shown.className, sizeof shown.className);
  ::GetWindowTextA(window, shown.caption, sizeof shown.caption);
  ::GetDlgItemTextA(window, kMessageBoxTextId, shown.messageText, sizeof shown.messageText);
  COPYDATASTRUCT data{launch_probe::kShownWindowTag, sizeof shown, &shown};
  ::SendMessageA(sink, WM_COPYDATA, reinterpret_cast<WPARAM>(window),
                 reinterpret_cast<LPARAM>(&data));
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK
    launchProbeCallWndProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && isShownTopLevel(*reinterpret_cast<const CWPSTRUCT*>(lParam))) {
    report(reinterpret_cast<const CWPSTRUCT*>(lParam)->hwnd);
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

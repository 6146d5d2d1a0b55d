#include "ui/win32/view_window_class_win32.h"

#include <string>
#include <vector>

#include "ui/win32/view_control_win32.h"

namespace brennic::ui {
namespace {

constexpr wchar_t kControlProperty[] = L"BrennicViewControl";
constexpr wchar_t kProcedureProperty[] = L"BrennicViewProcedure";

LRESULT CALLBACK ownWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* control = reinterpret_cast<ViewControl*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  if (control != nullptr) {
    if (const std::optional<LRESULT> result = control->message(window, message, wParam, lParam))
      return *result;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK routedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* control = static_cast<ViewControl*>(::GetPropW(window, kControlProperty));
  const auto original = reinterpret_cast<WNDPROC>(::GetPropW(window, kProcedureProperty));
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    ::RemovePropW(window, kControlProperty);
    ::RemovePropW(window, kProcedureProperty);
    return ::CallWindowProcW(original, window, message, wParam, lParam);
  }
  if (control != nullptr) {
    if (const std::optional<LRESULT> result = control->message(window, message, wParam, lParam))
      return *result;
  }
  return ::CallWindowProcW(original, window, message, wParam, lParam);
}

}  // namespace

const wchar_t* viewWindowClass(const wchar_t* name, UINT style) {
  static std::vector<std::wstring> registered;
  for (const std::wstring& known : registered) {
    if (known == name) return name;
  }
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = style;
  windowClass.lpfnWndProc = ownWindowProc;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = name;
  ::RegisterClassExW(&windowClass);
  registered.emplace_back(name);
  return name;
}

void routeWindow(HWND window, ViewControl* control) {
  if (window == nullptr || ::GetPropW(window, kProcedureProperty) != nullptr) return;
  ::SetPropW(window, kControlProperty, control);
  const LONG_PTR original =
      ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(routedWindowProc));
  ::SetPropW(window, kProcedureProperty, reinterpret_cast<HANDLE>(original));
}

LRESULT ordinaryHandling(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto original = reinterpret_cast<WNDPROC>(::GetPropW(window, kProcedureProperty));
  if (original != nullptr) return ::CallWindowProcW(original, window, message, wParam, lParam);
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace brennic::ui

#include "ui/win32/view_system_win32.h"

#include "platform/system_library.h"

namespace brennic::ui {
namespace {

using platform::procAddress;

HMODULE commonControlsLibrary() {
  // Kept for the process: the control classes live in it.
  static platform::ScopedModule library = platform::loadSystemLibrary("comctl32.dll");
  return library.get();
}

// MDT_EFFECTIVE_DPI of GetDpiForMonitor.
constexpr int kEffectiveDpi = 0;

}  // namespace

bool initCommonControls() {
  static const bool done = [] {
    HMODULE library = commonControlsLibrary();
    if (library == nullptr) return false;
    using InitFn = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    const auto init = procAddress<InitFn>(library, "InitCommonControlsEx");
    if (init == nullptr) return false;
    const INITCOMMONCONTROLSEX controls{
        sizeof(INITCOMMONCONTROLSEX),
        ICC_WIN95_CLASSES | ICC_USEREX_CLASSES | ICC_ANIMATE_CLASS | ICC_PROGRESS_CLASS |
            ICC_TAB_CLASSES | ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS |
            ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    return init(&controls) != FALSE;
  }();
  return done;
}

const ImageListFunctions* imageLists() {
  static const ImageListFunctions functions = [] {
    HMODULE library = commonControlsLibrary();
    ImageListFunctions found{};
    if (library == nullptr) return found;
    found.create = procAddress<decltype(found.create)>(library, "ImageList_Create");
    found.add = procAddress<decltype(found.add)>(library, "ImageList_Add");
    found.destroy = procAddress<decltype(found.destroy)>(library, "ImageList_Destroy");
    found.draw = procAddress<decltype(found.draw)>(library, "ImageList_Draw");
    found.getIconSize = procAddress<decltype(found.getIconSize)>(library, "ImageList_GetIconSize");
    return found;
  }();
  const bool complete = functions.create && functions.add && functions.destroy && functions.draw &&
                        functions.getIconSize;
  return complete ? &functions : nullptr;
}

const ThemeFunctions* themes() {
  static platform::ScopedModule library = platform::loadSystemLibrary("uxtheme.dll");
  static const ThemeFunctions functions = [] {
    ThemeFunctions found{};
    if (!library) return found;
    found.open = procAddress<decltype(found.open)>(library.get(), "OpenThemeData");
    found.close = procAddress<decltype(found.close)>(library.get(), "CloseThemeData");
    found.drawBackground =
        procAddress<decltype(found.drawBackground)>(library.get(), "DrawThemeBackground");
    return found;
  }();
  return functions.open && functions.close && functions.drawBackground ? &functions : nullptr;
}

int systemDpi() {
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

int monitorDpi(HMONITOR monitor) {
  static platform::ScopedModule shcore = platform::loadSystemLibrary("shcore.dll");
  using DpiFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  const auto forMonitor = shcore ? procAddress<DpiFn>(shcore.get(), "GetDpiForMonitor") : nullptr;
  UINT x = 0;
  UINT y = 0;
  if (forMonitor != nullptr && monitor != nullptr &&
      SUCCEEDED(forMonitor(monitor, kEffectiveDpi, &x, &y)) && y > 0) {
    return static_cast<int>(y);
  }
  return systemDpi();
}

int windowDpi(HWND window) {
  using DpiFn = UINT(WINAPI*)(HWND);
  static const auto forWindow =
      procAddress<DpiFn>(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
  if (forWindow != nullptr && window != nullptr) {
    const UINT dpi = forWindow(window);
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return monitorDpi(::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY));
}

RECT windowRectForClient(const RECT& client, DWORD style, DWORD extendedStyle, int dpi) {
  using AdjustFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjustForDpi =
      procAddress<AdjustFn>(::GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi");
  RECT rect = client;
  if (adjustForDpi == nullptr ||
      !adjustForDpi(&rect, style, FALSE, extendedStyle, static_cast<UINT>(dpi))) {
    rect = client;
    ::AdjustWindowRectEx(&rect, style, FALSE, extendedStyle);
  }
  return rect;
}

bool extendGlassIntoClient(HWND window) {
  static platform::ScopedModule dwm = platform::loadSystemLibrary("dwmapi.dll");
  if (!dwm) return false;
  using EnabledFn = HRESULT(WINAPI*)(BOOL*);
  using ExtendFn = HRESULT(WINAPI*)(HWND, const MARGINS*);
  const auto isEnabled = procAddress<EnabledFn>(dwm.get(), "DwmIsCompositionEnabled");
  const auto extend = procAddress<ExtendFn>(dwm.get(), "DwmExtendFrameIntoClientArea");
  BOOL composing = FALSE;
  if (isEnabled == nullptr || extend == nullptr || FAILED(isEnabled(&composing)) || !composing) {
    return false;
  }
  const MARGINS wholeClient{-1, -1, -1, -1};
  return SUCCEEDED(extend(window, &wholeClient));
}

}  // namespace brennic::ui

#include "engine/splash_window.h"

#include <commctrl.h>

#include "engine/window_placement.h"
#include "platform/system_library.h"

namespace brennic {
namespace {

constexpr char kSplashClass[] = "TSetupSplash";
constexpr char kPreparingClass[] = "TSetupInit";

// The preparing window's layout, in pixels of its client area at 96 DPI. The
// engine declares itself DPI-aware, so nothing scales the window for it: the
// layout grows with the system's DPI like the font does, or the text is cut
// off and the icon covers the label.
constexpr int kDesignDpi = 96;
constexpr int kClientWidth = 369;
constexpr int kClientHeight = 89;
constexpr RECT kLabelRect{56, 16, 56 + 297, 16 + 33};
constexpr RECT kIconRect{16, 16, 16 + 32, 16 + 32};
constexpr RECT kProgressRect{16, 56, 16 + 337, 56 + 17};
constexpr int kFontPoints = 8;
constexpr DWORD kPreparingStyle = WS_POPUP | WS_CAPTION | WS_BORDER;  // no border icons

// Child control ids, in the order of the form's controls.
enum ControlId : int { kImageId = 1, kLabel1Id, kImage1Id, kImage2Id, kProgressBarId };

LRESULT CALLBACK startupWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcA(window, message, wParam, lParam);
}

void registerClass(const char* name, HINSTANCE instance) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = startupWindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = name;
  ::RegisterClassExA(&windowClass);  // a second registration fails harmlessly
}

int systemDpi() {
  HDC screenDc = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screenDc, LOGPIXELSY);
  ::ReleaseDC(nullptr, screenDc);
  return dpi > 0 ? dpi : kDesignDpi;
}

RECT scaled(const RECT& rect, int dpi) {
  return {::MulDiv(rect.left, dpi, kDesignDpi), ::MulDiv(rect.top, dpi, kDesignDpi),
          ::MulDiv(rect.right, dpi, kDesignDpi), ::MulDiv(rect.bottom, dpi, kDesignDpi)};
}

HWND createChild(HWND parent, const char* className, const char* text, DWORD style,
                 const RECT& rect, int id) {
  return ::CreateWindowExA(0, className, text, WS_CHILD | style, rect.left, rect.top,
                           rect.right - rect.left, rect.bottom - rect.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           ::GetModuleHandleA(nullptr), nullptr);
}

// Image1 is the picture for Windows XP and later, Image2 the older one.
bool isWindowsXpOrLater() {
  const DWORD version = ::GetVersion();
  const DWORD major = LOBYTE(LOWORD(version));
  const DWORD minor = HIBYTE(LOWORD(version));
  return major > 5 || (major == 5 && minor != 0);
}

ScreenSize screenSize() {
  return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace

bool loadCommonControls() {
  // Kept loaded for the whole process: the progress bar class lives in it.
  static platform::ScopedModule library = platform::loadSystemLibrary("comctl32.dll");
  if (!library) return false;
  using InitFn = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
  const auto init = platform::procAddress<InitFn>(library.get(), "InitCommonControlsEx");
  if (init == nullptr) return false;
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_PROGRESS_CLASS};
  return init(&controls) != FALSE;
}

std::unique_ptr<StartupWindows> StartupWindows::show(const std::string& splashBitmapPath,
                                                     const std::string& caption,
                                                     const std::string& label) {
  const HINSTANCE instance = ::GetModuleHandleA(nullptr);
  registerClass(kSplashClass, instance);
  registerClass(kPreparingClass, instance);
  std::unique_ptr<StartupWindows> windows(new StartupWindows());
  const ScreenSize screen = screenSize();

  std::optional<WindowRect> splashRect;
  if (::GetFileAttributesA(splashBitmapPath.c_str()) != INVALID_FILE_ATTRIBUTES) {
    windows->picture_ = static_cast<HBITMAP>(
        ::LoadImageA(nullptr, splashBitmapPath.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  }
  if (windows->picture_ != nullptr) {
    BITMAP info{};
    ::GetObjectA(windows->picture_, sizeof info, &info);
    splashRect = centredOnScreen(screen, info.bmWidth, info.bmHeight);
    windows->splash_ = ::CreateWindowExA(0, kSplashClass, "", WS_POPUP, splashRect->left,
                                         splashRect->top, splashRect->width, splashRect->height,
                                         nullptr, nullptr, instance, nullptr);
    if (windows->splash_ != nullptr) {
      const RECT imageRect{0, 0, info.bmWidth, info.bmHeight};
      HWND image =
          createChild(windows->splash_, "STATIC", "", WS_VISIBLE | SS_BITMAP, imageRect, kImageId);
      ::SendMessageA(image, STM_SETIMAGE, IMAGE_BITMAP,
                     reinterpret_cast<LPARAM>(windows->picture_));
      ::ShowWindow(windows->splash_, SW_SHOWNORMAL);
    } else {
      splashRect.reset();
    }
  }

  const int dpi = systemDpi();
  RECT frame = scaled(RECT{0, 0, kClientWidth, kClientHeight}, dpi);
  ::AdjustWindowRectEx(&frame, kPreparingStyle, FALSE, 0);
  const WindowRect rect =
      preparingWindowRect(screen, splashRect, frame.right - frame.left, frame.bottom - frame.top);
  windows->preparing_ =
      ::CreateWindowExA(0, kPreparingClass, caption.c_str(), kPreparingStyle, rect.left, rect.top,
                        rect.width, rect.height, nullptr, nullptr, instance, nullptr);
  if (windows->preparing_ == nullptr) return windows;

  const int height = -::MulDiv(kFontPoints, dpi, 72);
  windows->font_ = ::CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH | FF_DONTCARE, "Tahoma");
  ::SendMessageA(windows->preparing_, WM_SETFONT, reinterpret_cast<WPARAM>(windows->font_), 0);

  HWND label1 = createChild(windows->preparing_, "STATIC", label.c_str(),
                            WS_VISIBLE | SS_LEFT | SS_NOPREFIX, scaled(kLabelRect, dpi), kLabel1Id);
  ::SendMessageA(label1, WM_SETFONT, reinterpret_cast<WPARAM>(windows->font_), 0);
  const bool modern = isWindowsXpOrLater();
  const RECT iconRect = scaled(kIconRect, dpi);
  HWND image1 = createChild(windows->preparing_, "STATIC", "", SS_ICON | (modern ? WS_VISIBLE : 0),
                            iconRect, kImage1Id);
  HWND image2 = createChild(windows->preparing_, "STATIC", "", SS_ICON | (modern ? 0 : WS_VISIBLE),
                            iconRect, kImage2Id);
  ::SendMessageA(image1, STM_SETICON,
                 reinterpret_cast<WPARAM>(::LoadIconA(nullptr, IDI_INFORMATION)), 0);
  ::SendMessageA(image2, STM_SETICON,
                 reinterpret_cast<WPARAM>(::LoadIconA(nullptr, IDI_APPLICATION)), 0);
  windows->progressBar_ = createChild(windows->preparing_, PROGRESS_CLASSA, "", WS_VISIBLE,
                                      scaled(kProgressRect, dpi), kProgressBarId);

  ::ShowWindow(windows->preparing_, SW_SHOWNORMAL);
  windows->repaint();
  return windows;
}

StartupWindows::~StartupWindows() {
  for (HWND window : {preparing_, splash_}) {
    if (window == nullptr) continue;
    ::ShowWindow(window, SW_HIDE);
    ::DestroyWindow(window);
  }
  if (font_ != nullptr) ::DeleteObject(font_);
  if (picture_ != nullptr) ::DeleteObject(picture_);
}

void StartupWindows::setProgress(int maximum, int position) {
  if (progressBar_ == nullptr) return;
  ::SendMessageA(progressBar_, PBM_SETRANGE32, 0, maximum);
  ::SendMessageA(progressBar_, PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

void StartupWindows::advanceProgress() {
  if (progressBar_ != nullptr) ::SendMessageA(progressBar_, PBM_DELTAPOS, 1, 0);
}

void StartupWindows::repaint() {
  constexpr UINT kFlags = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN;
  if (preparing_ != nullptr) ::RedrawWindow(preparing_, nullptr, nullptr, kFlags);
  if (splash_ != nullptr && ::IsWindowVisible(splash_)) {
    ::RedrawWindow(splash_, nullptr, nullptr, kFlags);
  }
}

}  // namespace brennic

#include "ui/win32/image_list_pool_win32.h"

#include <shellapi.h>

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <stdexcept>

#include "ui/win32/view_system_win32.h"
#include "ui/win32/view_text_win32.h"

namespace brennic::ui {
namespace {

constexpr wchar_t kClassName[] = L"TImageListPool";

void copyInto(wchar_t* field, std::size_t capacity, std::string_view text) {
  const std::wstring wide = widen(text);
  const std::size_t length = std::min(wide.size(), capacity - 1);
  std::wmemcpy(field, wide.data(), length);
  field[length] = L'\0';
}

DWORD balloonIconFlags(BalloonIcon icon) {
  switch (icon) {
    case BalloonIcon::kInformation:
      return NIIF_INFO;
    case BalloonIcon::kWarning:
      return NIIF_WARNING;
    case BalloonIcon::kError:
      return NIIF_ERROR;
    case BalloonIcon::kNone:
      break;
  }
  return NIIF_NONE;
}

// An empty box and a ticked one side by side, `size` pixels each.
HIMAGELIST makeStateImages(int size) {
  const ImageListFunctions* lists = imageLists();
  if (lists == nullptr) return nullptr;
  HIMAGELIST images = lists->create(size, size, ILC_COLOR32, 2, 0);
  if (images == nullptr) return nullptr;
  HDC screen = ::GetDC(nullptr);
  HDC dc = ::CreateCompatibleDC(screen);
  HBITMAP strip = ::CreateCompatibleBitmap(screen, size * 2, size);
  ::ReleaseDC(nullptr, screen);
  HGDIOBJ old = ::SelectObject(dc, strip);
  RECT all{0, 0, size * 2, size};
  ::FillRect(dc, &all, ::GetSysColorBrush(COLOR_WINDOW));
  for (int state = 0; state < 2; ++state) {
    RECT box{state * size + 2, 2, state * size + size - 2, size - 2};
    ::DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | (state == 1 ? DFCS_CHECKED : 0));
  }
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  // The list keeps its own copy of the images.
  lists->add(images, strip, nullptr);
  ::DeleteObject(strip);
  return images;
}

// The icon's identity: its owner and id.
NOTIFYICONDATAW iconOf(HWND owner) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = owner;
  data.uID = kTrayIconId;
  return data;
}

}  // namespace

TImageListPool::TImageListPool() {
  static const ATOM registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &TImageListPool::windowProcedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    return ::RegisterClassExW(&windowClass);
  }();
  if (registered == 0) throw std::runtime_error("cannot register the service window's class");
  // A top-level window that is never shown: the shell sends the icon's
  // messages to it, and a menu needs a window to belong to.
  window_ = ::CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, kClassName, WS_POPUP, 0, 0, 0, 0,
                              nullptr, nullptr, ::GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) throw std::runtime_error("cannot create the service window");
}

TImageListPool::~TImageListPool() {
  hideTrayIcon();
  if (const ImageListFunctions* lists = imageLists()) {
    for (const StateImages& images : stateImages_) lists->destroy(images.list);
  }
  ::DestroyWindow(window_);
}

bool TImageListPool::showTrayIcon(std::string_view hint) {
  NOTIFYICONDATAW data = iconOf(window_);
  data.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
  data.uCallbackMessage = kTrayIconMessage;
  data.hIcon = ::LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
  copyInto(data.szTip, std::size(data.szTip), hint);
  const DWORD action = trayIconShowing_ ? NIM_MODIFY : NIM_ADD;
  if (::Shell_NotifyIconW(action, &data)) trayIconShowing_ = true;
  return trayIconShowing_;
}

void TImageListPool::hideTrayIcon() {
  if (!trayIconShowing_) return;
  NOTIFYICONDATAW data = iconOf(window_);
  ::Shell_NotifyIconW(NIM_DELETE, &data);
  trayIconShowing_ = false;
}

void TImageListPool::showBalloon(std::string_view title, std::string_view text, BalloonIcon icon,
                                 int timeoutMilliseconds) {
  if (!trayIconShowing_) return;
  NOTIFYICONDATAW data = iconOf(window_);
  data.uFlags = NIF_INFO;
  copyInto(data.szInfoTitle, std::size(data.szInfoTitle), title);
  copyInto(data.szInfo, std::size(data.szInfo), text);
  data.dwInfoFlags = balloonIconFlags(icon);
  data.uTimeout = static_cast<UINT>(timeoutMilliseconds);
  ::Shell_NotifyIconW(NIM_MODIFY, &data);
}

HIMAGELIST TImageListPool::componentStateImages(int size) {
  const auto found =
      std::find_if(stateImages_.begin(), stateImages_.end(),
                   [size](const StateImages& images) { return images.size == size; });
  if (found != stateImages_.end()) return found->list;
  HIMAGELIST list = makeStateImages(size);
  if (list != nullptr) stateImages_.push_back({size, list});
  return list;
}

std::optional<std::size_t> TImageListPool::popup(HWND owner, ScreenPoint position,
                                                 std::span<const PopupMenuItem> items) {
  HMENU menu = ::CreatePopupMenu();
  if (menu == nullptr) return std::nullopt;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i].visible) continue;
    if (items[i].separator) {
      ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else {
      ::AppendMenuW(menu, MF_STRING, i + 1, widen(items[i].text).c_str());
    }
  }
  const BOOL chosen = ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                       position.x, position.y, 0, owner, nullptr);
  ::DestroyMenu(menu);
  if (chosen <= 0) return std::nullopt;
  return static_cast<std::size_t>(chosen) - 1;
}

LRESULT CALLBACK TImageListPool::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* pool = reinterpret_cast<TImageListPool*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == kTrayIconMessage && pool != nullptr && wParam == kTrayIconId) {
    const UINT mouse = LOWORD(lParam);
    if ((mouse == WM_LBUTTONUP || mouse == WM_LBUTTONDBLCLK) && pool->onTrayClick) {
      pool->onTrayClick();
    }
    return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace brennic::ui

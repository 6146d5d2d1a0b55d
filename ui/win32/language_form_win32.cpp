#include "ui/win32/language_form_win32.h"

#include <windows.h>

#include <memory>
#include <vector>

#include "localization/message_table.h"
#include "ui/win32/control_name.h"
#include "ui/win32/view_system_win32.h"
#include "ui/win32/view_text_win32.h"

namespace brennic::ui {
namespace {

constexpr wchar_t kFormClass[] = L"TSetLanguage";
constexpr int kDesignDpi = 96;
constexpr int kClientWidth = 241;
constexpr int kClientHeight = 127;
constexpr int kFontPoints = 8;
// How far the closed drop-down list may open below the box.
constexpr int kListDropHeight = 160;

enum ControlId : int { kOk = IDOK, kCancel = IDCANCEL, kCombo = 100, kLabel, kImage };

// Where the user's answer goes while the form is up.
struct FormState {
  bool done = false;
  std::optional<std::size_t> chosen;
  HWND combo = nullptr;
};

FormState* stateOf(HWND window) {
  return reinterpret_cast<FormState*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

void finish(HWND window, bool confirmed) {
  FormState* state = stateOf(window);
  if (state == nullptr || state->done) return;
  state->done = true;
  if (confirmed) {
    const LRESULT selected = ::SendMessageW(state->combo, CB_GETCURSEL, 0, 0);
    if (selected != CB_ERR) state->chosen = static_cast<std::size_t>(selected);
  }
}

LRESULT CALLBACK formProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      ::SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
      return 0;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == kOk || LOWORD(wParam) == kCancel) finish(window, LOWORD(wParam) == kOk);
      return 0;
    case WM_CLOSE:
      finish(window, false);
      return 0;
    default:
      return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

const wchar_t* formClass() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = formProcedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kFormClass;
    return ::RegisterClassExW(&windowClass) != 0;
  }();
  return registered ? kFormClass : nullptr;
}

// The control's name for whoever looks for it from outside (control_name.h).
class NamedControl {
 public:
  NamedControl(HWND window, const char* name) : window_(window) {
    const ATOM atom = ::GlobalAddAtomA(name);
    if (window_ != nullptr && atom != 0) {
      ::SetPropA(window_, kControlNameProperty,
                 reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(atom)));
    }
  }
  ~NamedControl() {
    if (window_ == nullptr) return;
    const auto atom =
        static_cast<ATOM>(reinterpret_cast<UINT_PTR>(::RemovePropA(window_, kControlNameProperty)));
    if (atom != 0) ::GlobalDeleteAtom(atom);
  }
  NamedControl(const NamedControl&) = delete;
  NamedControl& operator=(const NamedControl&) = delete;

 private:
  HWND window_;
};

// The form's windows, destroyed with it; the font and icon outlive them.
class LanguageForm {
 public:
  LanguageForm(FormState& state, const std::vector<std::string>& languages, std::size_t preselected)
      : dpi_(systemDpi()) {
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_CLIPCHILDREN;
    const DWORD extended = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT | WS_EX_APPWINDOW;
    const RECT frame = windowRectForClient({0, 0, scaled(kClientWidth), scaled(kClientHeight)},
                                           style, extended, dpi_);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int left = work.left + ((work.right - work.left) - width) / 2;
    const int top = work.top + ((work.bottom - work.top) - height) / 2;
    form_ = ::CreateWindowExW(
        extended, formClass(), widen(messageText(kMsgSelectLanguageCaption)).c_str(), style, left,
        top, width, height, nullptr, nullptr, ::GetModuleHandleW(nullptr), &state);
    if (form_ == nullptr) return;
    font_ = ::CreateFontW(-::MulDiv(kFontPoints, dpi_, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                          DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    const int iconSize = scaled(32);
    icon_ = static_cast<HICON>(
        ::LoadImageA(nullptr, IDI_QUESTION, IMAGE_ICON, iconSize, iconSize, LR_SHARED));

    HWND image = control(L"STATIC", "", SS_ICON | SS_REALSIZECONTROL, 0, kImage, 16, 16, 32, 32);
    if (icon_ != nullptr) ::SendMessageW(image, STM_SETICON, reinterpret_cast<WPARAM>(icon_), 0);
    control(L"STATIC", messageText(kMsgSelectLanguageLabel), SS_LEFT, 0, kLabel, 56, 16, 169, 33);
    state.combo = control(L"COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, kCombo,
                          56, 56, 169, kListDropHeight);
    for (const std::string& language : languages) {
      ::SendMessageW(state.combo, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(widen(language).c_str()));
    }
    ::SendMessageW(state.combo, CB_SETCURSEL, static_cast<WPARAM>(preselected), 0);
    control(L"BUTTON", messageText(kMsgOkButton), BS_DEFPUSHBUTTON | WS_TABSTOP, 0, kOk, 72, 88, 75,
            25);
    control(L"BUTTON", messageText(kMsgCancelButton), BS_PUSHBUTTON | WS_TABSTOP, 0, kCancel, 152,
            88, 75, 25);
    names_.reserve(5);
    const char* const names[] = {"Image1", "Label1", "LangCombo", "BitBtn1", "BitBtn2"};
    const int ids[] = {kImage, kLabel, kCombo, kOk, kCancel};
    for (std::size_t i = 0; i < std::size(ids); ++i) {
      names_.push_back(std::make_unique<NamedControl>(::GetDlgItem(form_, ids[i]), names[i]));
    }
  }

  ~LanguageForm() {
    names_.clear();
    if (form_ != nullptr) ::DestroyWindow(form_);
    if (font_ != nullptr) ::DeleteObject(font_);
  }
  LanguageForm(const LanguageForm&) = delete;
  LanguageForm& operator=(const LanguageForm&) = delete;

  [[nodiscard]] HWND window() const { return form_; }

 private:
  int scaled(int designed) const { return ::MulDiv(designed, dpi_, kDesignDpi); }

  HWND control(const wchar_t* windowClass, const std::string& text, DWORD style, DWORD extended,
               int id, int left, int top, int width, int height) {
    HWND window = ::CreateWindowExW(
        extended, windowClass, widen(text).c_str(), style | WS_CHILD | WS_VISIBLE, scaled(left),
        scaled(top), scaled(width), scaled(height), form_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr), nullptr);
    if (window != nullptr && font_ != nullptr) {
      ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
    return window;
  }

  int dpi_;
  HWND form_ = nullptr;
  HFONT font_ = nullptr;
  HICON icon_ = nullptr;  // shared: the system keeps it
  std::vector<std::unique_ptr<NamedControl>> names_;
};

}  // namespace

std::optional<std::size_t> Win32LanguagePrompt::ask(const std::vector<std::string>& languages,
                                                    std::size_t preselected) {
  initCommonControls();
  FormState state;
  const LanguageForm form(state, languages, preselected);
  HWND window = form.window();
  if (window == nullptr || state.combo == nullptr) return preselected;
  ::ShowWindow(window, SW_SHOWNORMAL);
  ::SetForegroundWindow(window);
  ::SetFocus(state.combo);
  MSG message{};
  while (!state.done) {
    const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      // A quit request ends the form like Cancel and stays for the caller's loop.
      ::PostQuitMessage(static_cast<int>(message.wParam));
      return std::nullopt;
    }
    if (got < 0) return std::nullopt;
    if (::IsDialogMessageW(window, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return state.chosen;
}

}  // namespace brennic::ui

// TEdit, TMemo and TMaskEdit: the system's edit control; the masked edit
// keeps its text to the mask, overwriting place by place, skipping the
// literals, and selects the place the next character goes to.
#include <algorithm>

#include "script/text_case.h"
#include "ui/model/edit_mask.h"
#include "ui/model/property_text.h"
#include "ui/win32/controls/view_edit_base_win32.h"
#include "ui/win32/view_kinds_win32.h"
#include "ui/win32/view_text_win32.h"
#include "ui/win32/view_window_class_win32.h"

namespace brennic::ui {
namespace {

class EditControl final : public EditBase {
 public:
  using EditBase::EditBase;

  void create(HWND parent) override {
    const DialogComponent& c = component();
    setMultiLine(kind() == ControlKind::kMemo);
    DWORD style = editStyle(multiLine());
    std::string text = c.text("Text");
    if (multiLine()) text = joinLines(c.items());
    if (kind() == ControlKind::kMaskEdit) mask_ = EditMask::parse(c.text("EditMask"));
    if (!mask_) {
      const std::string letters = c.text("CharCase");
      if (equalsIgnoringAsciiCase(letters, "ecUpperCase")) style |= ES_UPPERCASE;
      if (equalsIgnoringAsciiCase(letters, "ecLowerCase")) style |= ES_LOWERCASE;
    }
    attach(createWindow(parent, L"Edit", "", style, editExtendedStyle()), true);
    const std::string password = c.text("PasswordChar");
    if (!multiLine() && !password.empty() && password[0] != '\0') {
      ::SendMessageW(window(), EM_SETPASSWORDCHAR, widen(password.substr(0, 1))[0], 0);
    }
    if (mask_) {
      ::SendMessageW(window(), EM_LIMITTEXT, mask_->length(), 0);
    } else {
      setMaxLength(c.integer("MaxLength"));
    }
    setText(text);
  }

  std::string text() const override {
    const std::string shown = windowText(window());
    return mask_ ? mask_->textOf(shown) : shown;
  }

  void setText(std::string_view text) override {
    QuietChange quiet(view_);
    if (mask_) {
      setWindowText(window(), mask_->editTextOf(text));
    } else {
      // The multi-line edit breaks lines at CR LF only.
      setWindowText(window(), multiLine() ? joinLines(splitLines(text)) : std::string(text));
    }
  }

  void setMaxLength(std::int64_t length) override {
    // A masked edit takes exactly as many characters as its mask has places.
    if (!mask_) EditBase::setMaxLength(length);
  }

  std::optional<LRESULT> message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    if (mask_) {
      if (const std::optional<LRESULT> handled = maskMessage(window, message, wParam, lParam)) {
        return handled;
      }
    }
    return EditBase::message(window, message, wParam, lParam);
  }

 private:
  std::pair<std::size_t, std::size_t> selection() const {
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(window(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }

  // The caret at a place, with the character there selected: what the next
  // typed character replaces.
  void placeCaret(std::size_t place) {
    place = std::min(place, mask_->length());
    const std::size_t end = place < mask_->length() ? place + 1 : place;
    ::SendMessageW(window(), EM_SETSEL, place, end);
  }

  // A change the user made: the edit reports it as input.
  void showEditText(const std::string& editText, std::size_t caret) {
    setWindowText(window(), editText);
    placeCaret(caret);
  }

  void typeText(std::string_view typed) {
    std::string edit = windowText(window());
    if (edit.size() != mask_->length()) edit = mask_->editTextOf(text());
    auto [start, end] = selection();
    std::size_t caret = start;
    for (char c : typed) {
      if (const std::optional<std::size_t> next = mask_->type(edit, caret, c)) caret = *next;
    }
    if (caret != start || !typed.empty()) showEditText(edit, caret);
  }

  void clearSelection(bool backwards) {
    std::string edit = windowText(window());
    auto [start, end] = selection();
    if (end > start + 1) {
      mask_->clear(edit, start, end);
    } else if (backwards) {
      const std::optional<std::size_t> previous = mask_->previousInput(start);
      if (!previous) return;
      start = *previous;
      mask_->clear(edit, start, start + 1);
    } else {
      mask_->clear(edit, start, start + 1);
    }
    showEditText(edit, start);
  }

  std::optional<LRESULT> maskMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_CHAR: {
        const auto key = static_cast<wchar_t>(wParam);
        if (readOnly()) return std::nullopt;
        if (key == L'\b') {
          clearSelection(true);
          return 0;
        }
        if (key == 0x16) return ::SendMessageW(window, WM_PASTE, 0, 0);  // Ctrl+V
        if (key == 0x18) return ::SendMessageW(window, WM_CUT, 0, 0);    // Ctrl+X
        if (key < L' ') return std::nullopt;
        typeText(narrow(std::wstring_view(&key, 1)));
        return 0;
      }
      case WM_KEYDOWN:
        if (wParam == VK_DELETE && !readOnly()) {
          clearSelection(false);
          return 0;
        }
        if (wParam == VK_LEFT || wParam == VK_RIGHT || wParam == VK_HOME || wParam == VK_END) {
          auto [start, end] = selection();
          std::size_t caret = start;
          if (wParam == VK_LEFT) caret = start > 0 ? start - 1 : 0;
          if (wParam == VK_RIGHT) caret = end > start ? end : start + 1;
          if (wParam == VK_HOME) caret = 0;
          if (wParam == VK_END) caret = mask_->length();
          placeCaret(caret);
          return 0;
        }
        return std::nullopt;
      case WM_KEYUP: {
        const LRESULT result = ordinaryHandling(window, message, wParam, lParam);
        view_.report({name(), kind(), ControlEventKind::kKeyUp, static_cast<int>(wParam)});
        return result;
      }
      case WM_LBUTTONUP: {
        const LRESULT result = ordinaryHandling(window, message, wParam, lParam);
        auto [start, end] = selection();
        if (end == start) placeCaret(start);
        return result;
      }
      case WM_PASTE: {
        if (readOnly() || !::OpenClipboard(window)) return 0;
        std::wstring pasted;
        if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
          if (const auto* text = static_cast<const wchar_t*>(::GlobalLock(data))) {
            pasted = text;
            ::GlobalUnlock(data);
          }
        }
        ::CloseClipboard();
        typeText(narrow(pasted));
        return 0;
      }
      case WM_CUT:
        if (readOnly()) return 0;
        ::SendMessageW(window, WM_COPY, 0, 0);
        clearSelection(false);
        return 0;
      case WM_CLEAR:
        if (!readOnly()) clearSelection(false);
        return 0;
      default:
        return std::nullopt;
    }
  }

  std::optional<EditMask> mask_;
};

}  // namespace

std::unique_ptr<ViewControl> makeEdit(ViewContext& view, std::size_t index) {
  return std::make_unique<EditControl>(view, index);
}

}  // namespace brennic::ui

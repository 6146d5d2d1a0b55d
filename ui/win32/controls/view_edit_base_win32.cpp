#include "ui/win32/controls/view_edit_base_win32.h"

#include <algorithm>
#include <limits>

#include "script/text_case.h"
#include "ui/win32/view_window_class_win32.h"

namespace brennic::ui {

bool EditBase::readOnly() const {
  return (::GetWindowLongW(window(), GWL_STYLE) & ES_READONLY) != 0;
}

void EditBase::setReadOnly(bool readOnly) {
  QuietChange quiet(view_);
  ::SendMessageW(window(), EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

void EditBase::setMaxLength(std::int64_t length) {
  maxLength_ = std::max<std::int64_t>(length, 0);
  const auto limit = static_cast<WPARAM>(
      std::min<std::int64_t>(maxLength_, std::numeric_limits<std::int32_t>::max()));
  ::SendMessageW(window(), EM_LIMITTEXT, limit, 0);
}

int EditBase::selectionLength() const {
  DWORD start = 0;
  DWORD end = 0;
  ::SendMessageW(window(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(end - start);
}

bool EditBase::hasVerticalScrollBar() const {
  return (::GetWindowLongW(window(), GWL_STYLE) & WS_VSCROLL) != 0;
}

VerticalScroll EditBase::verticalScroll() const {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  ::GetScrollInfo(window(), SB_VERT, &info);
  return {info.nMin, info.nMax, static_cast<int>(info.nPage), info.nPos};
}

void EditBase::command(WORD code, HWND from) {
  (void)from;
  if (code == EN_CHANGE) view_.report({name(), kind(), ControlEventKind::kChange});
}

std::optional<LRESULT> EditBase::message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Keys scroll too (PageDown, Ctrl+End, arrows) without a scroll
    // message: a reader without a mouse must reach the end as well.
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN: {
      const LRESULT result = ordinaryHandling(window, message, wParam, lParam);
      if (watching_) view_.report({name(), kind(), ControlEventKind::kScrolled});
      return result;
    }
    case WM_GETDLGCODE: {
      LRESULT code = ordinaryHandling(window, message, wParam, lParam);
      // The dialog manager selects all text of an edit it gives the focus;
      // a multi-line text keeps its caret where it is, as a reader expects
      // of a license or a readme.
      if (multiLine_) code &= ~DLGC_HASSETSEL;
      const auto* key = reinterpret_cast<const MSG*>(lParam);
      if (!multiLine_ || key == nullptr || key->message != WM_KEYDOWN) return code;
      const DialogComponent& c = component();
      const bool keeps = (key->wParam == VK_TAB && c.flag("WantTabs")) ||
                         (key->wParam == VK_RETURN && c.flag("WantReturns"));
      const bool dialogKey =
          key->wParam == VK_TAB || key->wParam == VK_RETURN || key->wParam == VK_ESCAPE;
      if (dialogKey && !keeps) code &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
      if (keeps && key->wParam == VK_TAB) code |= DLGC_WANTTAB | DLGC_WANTALLKEYS;
      return code;
    }
    default:
      return std::nullopt;
  }
}

DWORD EditBase::editStyle(bool multi) const {
  const DialogComponent& c = component();
  DWORD style = commonStyle();
  if (c.flag("ReadOnly")) style |= ES_READONLY;
  if (!c.flag("HideSelection")) style |= ES_NOHIDESEL;
  if (c.flag("OEMConvert")) style |= ES_OEMCONVERT;
  if (equalsIgnoringAsciiCase(c.text("BorderStyle"), "bsSingle") && !c.flag("Ctl3D")) {
    style |= WS_BORDER;
  }
  if (!multi) return style | ES_AUTOHSCROLL;
  style |= ES_MULTILINE | ES_AUTOVSCROLL;
  if (c.flag("WantReturns")) style |= ES_WANTRETURN;
  if (!c.flag("WordWrap")) style |= ES_AUTOHSCROLL;
  const std::string bars = c.text("ScrollBars");
  if (equalsIgnoringAsciiCase(bars, "ssVertical") || equalsIgnoringAsciiCase(bars, "ssBoth")) {
    style |= WS_VSCROLL;
  }
  if (equalsIgnoringAsciiCase(bars, "ssHorizontal") || equalsIgnoringAsciiCase(bars, "ssBoth")) {
    style |= WS_HSCROLL;
  }
  const std::string alignment = c.text("Alignment");
  if (equalsIgnoringAsciiCase(alignment, "taCenter")) style |= ES_CENTER;
  if (equalsIgnoringAsciiCase(alignment, "taRightJustify")) style |= ES_RIGHT;
  return style;
}

DWORD EditBase::editExtendedStyle() const {
  const DialogComponent& c = component();
  return equalsIgnoringAsciiCase(c.text("BorderStyle"), "bsSingle") && c.flag("Ctl3D")
             ? WS_EX_CLIENTEDGE
             : 0;
}

}  // namespace brennic::ui

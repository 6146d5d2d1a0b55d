// TListBox, the system's list box, and TCheckListBox, an owner-drawn list
// box with a check box before every item: a click on the box or the space
// bar changes the check and is reported as a click-check.
#include <vsstyle.h>

#include <algorithm>

#include "script/text_case.h"
#include "ui/win32/view_kinds_win32.h"
#include "ui/win32/view_system_win32.h"
#include "ui/win32/view_text_win32.h"
#include "ui/win32/view_window_class_win32.h"

namespace brennic::ui {
namespace {

class ListBoxControl final : public ViewControl, public ItemListControl, public CheckListControl {
 public:
  using ViewControl::ViewControl;

  ~ListBoxControl() override {
    if (theme_ != nullptr && themes() != nullptr) themes()->close(theme_);
  }

  void create(HWND parent) override {
    const DialogComponent& c = component();
    DWORD style = commonStyle() | LBS_NOTIFY | LBS_HASSTRINGS | WS_VSCROLL;
    if (!c.flag("IntegralHeight")) style |= LBS_NOINTEGRALHEIGHT;
    if (c.flag("Sorted")) style |= LBS_SORT;
    if (c.flag("MultiSelect")) {
      style |= c.flag("ExtendedSelect") ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
    }
    const std::int64_t columns = c.integer("Columns");
    if (columns > 0) style |= LBS_MULTICOLUMN | WS_HSCROLL;
    if (checks()) style |= LBS_OWNERDRAWFIXED;
    const bool single = equalsIgnoringAsciiCase(c.text("BorderStyle"), "bsSingle");
    if (single && !c.flag("Ctl3D")) style |= WS_BORDER;
    attach(createWindow(parent, L"ListBox", "", style,
                        single && c.flag("Ctl3D") ? WS_EX_CLIENTEDGE : 0),
           checks());
    if (checks() && themes() != nullptr) theme_ = themes()->open(window(), L"BUTTON");
    setItems(c.items());
    if (c.integer("ItemIndex") >= 0) setItemIndex(static_cast<int>(c.integer("ItemIndex")));
  }

  void applyStyle() override {
    ViewControl::applyStyle();
    if (checks()) {
      ::SendMessageW(window(), LB_SETITEMHEIGHT, 0,
                     std::max(textHeight() + scaled(2), boxSize() + scaled(2)));
    }
    placed();
  }

  void placed() override {
    const std::int64_t columns = component().integer("Columns");
    if (columns <= 0) return;
    RECT client;
    ::GetClientRect(window(), &client);
    ::SendMessageW(window(), LB_SETCOLUMNWIDTH, static_cast<WPARAM>(client.right / columns), 0);
  }

  std::vector<std::string> items() const override {
    std::vector<std::string> texts;
    const auto count = static_cast<int>(::SendMessageW(window(), LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) texts.push_back(itemText(i));
    return texts;
  }

  void setItems(const std::vector<std::string>& items) override {
    QuietChange quiet(view_);
    ::SendMessageW(window(), WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(window(), LB_RESETCONTENT, 0, 0);
    for (const std::string& item : items) {
      ::SendMessageW(window(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
    }
    ::SendMessageW(window(), WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(window(), nullptr, TRUE);
  }

  int itemIndex() const override {
    const UINT message = multiSelect() ? LB_GETCARETINDEX : LB_GETCURSEL;
    const auto index = static_cast<int>(::SendMessageW(window(), message, 0, 0));
    if (multiSelect() && ::SendMessageW(window(), LB_GETCOUNT, 0, 0) == 0) return -1;
    return index == LB_ERR ? -1 : index;
  }

  // In a multi-select list the item becomes the only selected one.
  void setItemIndex(int index) override {
    QuietChange quiet(view_);
    if (!multiSelect()) {
      ::SendMessageW(window(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
      return;
    }
    ::SendMessageW(window(), LB_SETSEL, FALSE, -1);
    if (index >= 0) {
      ::SendMessageW(window(), LB_SETSEL, TRUE, index);
      ::SendMessageW(window(), LB_SETCARETINDEX, static_cast<WPARAM>(index), FALSE);
    }
  }

  std::vector<int> selectedItems() const override {
    if (!multiSelect()) {
      const int index = itemIndex();
      return index >= 0 ? std::vector<int>{index} : std::vector<int>{};
    }
    const auto count = static_cast<int>(::SendMessageW(window(), LB_GETSELCOUNT, 0, 0));
    std::vector<int> selected(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0) {
      ::SendMessageW(window(), LB_GETSELITEMS, static_cast<WPARAM>(count),
                     reinterpret_cast<LPARAM>(selected.data()));
    }
    return selected;
  }

  bool itemChecked(int index) const override {
    return ::SendMessageW(window(), LB_GETITEMDATA, static_cast<WPARAM>(index), 0) ==
           static_cast<LRESULT>(CheckState::kChecked);
  }

  void setItemChecked(int index, bool checked) override {
    setItemState(index, checked ? CheckState::kChecked : CheckState::kUnchecked);
  }

  void command(WORD code, HWND from) override {
    (void)from;
    if (code == LBN_SELCHANGE) view_.report({name(), kind(), ControlEventKind::kClick});
  }

  bool drawItem(const DRAWITEMSTRUCT& item) override {
    if (!checks()) return false;
    HDC dc = item.hDC;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = !::IsWindowEnabled(window());
    ::FillRect(dc, &item.rcItem,
               selected && !disabled ? ::GetSysColorBrush(COLOR_HIGHLIGHT)
                                     : view_.styles().brush(backColor()));
    if (item.itemID == static_cast<UINT>(-1)) return true;
    const RECT box = boxRect(item.rcItem);
    const auto state =
        static_cast<CheckState>(::SendMessageW(window(), LB_GETITEMDATA, item.itemID, 0));
    if (theme_ != nullptr) {
      const int part =
          state == CheckState::kChecked  ? (disabled ? CBS_CHECKEDDISABLED : CBS_CHECKEDNORMAL)
          : state == CheckState::kGrayed ? (disabled ? CBS_MIXEDDISABLED : CBS_MIXEDNORMAL)
                                         : (disabled ? CBS_UNCHECKEDDISABLED : CBS_UNCHECKEDNORMAL);
      themes()->drawBackground(theme_, dc, BP_CHECKBOX, part, &box, nullptr);
    } else {
      RECT face = box;
      ::DrawFrameControl(dc, &face, DFC_BUTTON,
                         DFCS_BUTTONCHECK | (state != CheckState::kUnchecked ? DFCS_CHECKED : 0) |
                             (component().flag("Flat") ? DFCS_FLAT : 0) |
                             (disabled || state == CheckState::kGrayed ? DFCS_INACTIVE : 0));
    }
    RECT text = item.rcItem;
    text.left = box.right + scaled(4);
    const std::wstring caption = widen(itemText(static_cast<int>(item.itemID)));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, disabled   ? ::GetSysColor(COLOR_GRAYTEXT)
                       : selected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT)
                                  : textColor());
    HGDIOBJ old = ::SelectObject(dc, font());
    ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    ::SelectObject(dc, old);
    if ((item.itemState & ODS_FOCUS) != 0) ::DrawFocusRect(dc, &item.rcItem);
    return true;
  }

  std::optional<LRESULT> message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK: {
        const LRESULT result = ordinaryHandling(window, message, wParam, lParam);
        const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const LRESULT hit = ::SendMessageW(window, LB_ITEMFROMPOINT, 0, lParam);
        const int item = LOWORD(hit);
        RECT itemRect;
        if (HIWORD(hit) == 0 && ::SendMessageW(window, LB_GETITEMRECT, static_cast<WPARAM>(item),
                                               reinterpret_cast<LPARAM>(&itemRect)) != LB_ERR) {
          const RECT box = boxRect(itemRect);
          if (point.x >= box.left - scaled(2) && point.x < box.right + scaled(2)) toggle(item);
        }
        return result;
      }
      case WM_CHAR:
        if (wParam == L' ') {
          const auto item = static_cast<int>(::SendMessageW(window, LB_GETCARETINDEX, 0, 0));
          if (item >= 0 && item < ::SendMessageW(window, LB_GETCOUNT, 0, 0)) toggle(item);
          return 0;
        }
        return std::nullopt;
      case WM_THEMECHANGED:
        if (themes() != nullptr) {
          if (theme_ != nullptr) themes()->close(theme_);
          theme_ = themes()->open(window, L"BUTTON");
        }
        return std::nullopt;
      default:
        return std::nullopt;
    }
  }

 private:
  bool checks() const { return kind() == ControlKind::kCheckListBox; }
  bool multiSelect() const {
    return (::GetWindowLongW(window(), GWL_STYLE) & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0;
  }

  std::string itemText(int index) const {
    const auto length = ::SendMessageW(window(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ::SendMessageW(window(), LB_GETTEXT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return narrow(text);
  }

  int textHeight() const {
    HDC dc = ::GetDC(window());
    HGDIOBJ old = ::SelectObject(dc, font());
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(window(), dc);
    return metrics.tmHeight;
  }

  int boxSize() const { return scaled(13); }

  RECT boxRect(const RECT& item) const {
    const int size = boxSize();
    const int top = item.top + (item.bottom - item.top - size) / 2;
    return {item.left + scaled(2), top, item.left + scaled(2) + size, top + size};
  }

  void setItemState(int index, CheckState state) {
    ::SendMessageW(window(), LB_SETITEMDATA, static_cast<WPARAM>(index),
                   static_cast<LPARAM>(state));
    RECT rect;
    if (::SendMessageW(window(), LB_GETITEMRECT, static_cast<WPARAM>(index),
                       reinterpret_cast<LPARAM>(&rect)) != LB_ERR) {
      ::InvalidateRect(window(), &rect, TRUE);
    }
  }

  void toggle(int item) {
    if (!checks()) return;
    const auto state = static_cast<CheckState>(
        ::SendMessageW(window(), LB_GETITEMDATA, static_cast<WPARAM>(item), 0));
    CheckState next =
        state == CheckState::kUnchecked ? CheckState::kChecked : CheckState::kUnchecked;
    if (state == CheckState::kChecked && component().flag("AllowGrayed"))
      next = CheckState::kGrayed;
    setItemState(item, next);
    ControlEvent event{name(), kind(), ControlEventKind::kClickCheck};
    event.item = item;
    view_.report(event);
  }

  HTHEME theme_ = nullptr;
};

}  // namespace

std::unique_ptr<ViewControl> makeListBox(ViewContext& view, std::size_t index) {
  return std::make_unique<ListBoxControl>(view, index);
}

}  // namespace brennic::ui

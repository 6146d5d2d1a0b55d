#include "tests/gui/driver/control_actions.h"

#include <commctrl.h>

#include "tests/gui/driver/common_controls.h"
#include "tests/gui/driver/control_state.h"
#include "tests/gui/driver/driver_error.h"
#include "tests/gui/driver/text.h"
#include "tests/gui/driver/user_input.h"
#include "tests/gui/driver/window_search.h"

namespace brennic::gui {
namespace {

void notifyParent(HWND control, WORD code) {
  const auto id = static_cast<WORD>(::GetDlgCtrlID(control));
  ::PostMessageW(::GetParent(control), WM_COMMAND, MAKEWPARAM(id, code),
                 reinterpret_cast<LPARAM>(control));
}

// "#N" gives N; a text gives the index of the first item with that text.
int itemIndex(const std::vector<std::wstring>& texts, const std::wstring& item) {
  long long index = 0;
  if (item.size() > 1 && item[0] == L'#' && parseNumber(item.substr(1), index)) {
    if (index >= 0 && index < static_cast<long long>(texts.size())) return static_cast<int>(index);
  } else {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (texts[i] == item) return static_cast<int>(i);
    }
  }
  throw DriverError(kExitFailed, "no item " + toUtf8(item));
}

std::vector<std::wstring> firstColumn(const std::vector<ListViewItem>& items) {
  std::vector<std::wstring> texts;
  for (const ListViewItem& item : items) texts.push_back(item.texts.at(0));
  return texts;
}

int checkState(HWND control, const std::wstring& item) {
  switch (kindOf(control)) {
    case ControlKind::kTreeView:
      return treeItemAt(control, item).check;
    case ControlKind::kListView:
      return listViewItems(control)
          .at(static_cast<std::size_t>(itemIndex(firstColumn(listViewItems(control)), item)))
          .check;
    default:
      return static_cast<int>(sendTo(control, BM_GETCHECK, 0, 0));
  }
}

struct ScrollStep {
  const wchar_t* name;
  UINT message;
  WORD code;
};

constexpr ScrollStep kScrollSteps[] = {
    {L"up", WM_VSCROLL, SB_LINEUP},     {L"down", WM_VSCROLL, SB_LINEDOWN},
    {L"pageup", WM_VSCROLL, SB_PAGEUP}, {L"pagedown", WM_VSCROLL, SB_PAGEDOWN},
    {L"top", WM_VSCROLL, SB_TOP},       {L"bottom", WM_VSCROLL, SB_BOTTOM},
    {L"left", WM_HSCROLL, SB_LINELEFT}, {L"right", WM_HSCROLL, SB_LINERIGHT},
};

}  // namespace

void clickControl(HWND top, HWND control, bool realMouse, const Deadline& deadline) {
  const ControlKind kind = kindOf(control);
  const bool button = kind == ControlKind::kPushButton || kind == ControlKind::kCheckBox ||
                      kind == ControlKind::kRadioButton;
  if (button && !realMouse) {
    ::PostMessageW(control, BM_CLICK, 0, 0);
  } else {
    bringToForeground(top, deadline);
    clickAt(centreOf(control));
  }
  settleInput(control);
}

void setControlText(HWND control, const std::wstring& text) {
  if (!sendTo(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()))) {
    throw DriverError(kExitFailed, "the control refused the text");
  }
  if (kindOf(control) == ControlKind::kEdit &&
      (::GetWindowLongW(control, GWL_STYLE) & ES_MULTILINE) != 0) {
    notifyParent(control, EN_CHANGE);
  }
  settleInput(control);
}

void selectItem(HWND control, const std::wstring& item) {
  switch (kindOf(control)) {
    case ControlKind::kListBox: {
      const int index = itemIndex(stringItems(control, true), item);
      const LONG style = ::GetWindowLongW(control, GWL_STYLE);
      if ((style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0) {
        sendTo(control, LB_SETSEL, TRUE, index);
      } else {
        sendTo(control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
      }
      notifyParent(control, LBN_SELCHANGE);
      break;
    }
    case ControlKind::kComboBox:
      sendTo(control, CB_SETCURSEL,
             static_cast<WPARAM>(itemIndex(stringItems(control, false), item)), 0);
      notifyParent(control, CBN_SELCHANGE);
      break;
    case ControlKind::kListView:
      selectListViewItem(control, itemIndex(firstColumn(listViewItems(control)), item));
      break;
    case ControlKind::kTabControl:
      sendTo(control, TCM_SETCURFOCUS, static_cast<WPARAM>(itemIndex(tabTexts(control), item)), 0);
      break;
    case ControlKind::kTreeView: {
      const TreeItem found = treeItemAt(control, item);
      sendTo(control, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(found.handle));
      sendTo(control, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(found.handle));
      break;
    }
    default:
      throw DriverError(kExitFailed,
                        "the control has no items to select: " + describeWindow(control));
  }
  settleInput(control);
}

void setChecked(HWND top, HWND control, bool checked, const std::wstring& item,
                const Deadline& deadline) {
  const int wanted = checked ? BST_CHECKED : BST_UNCHECKED;
  const ControlKind kind = kindOf(control);
  if (kind == ControlKind::kRadioButton && !checked) {
    throw DriverError(kExitUsage, "a radio button is cleared by checking another one");
  }
  const bool itemCheck = kind == ControlKind::kTreeView || kind == ControlKind::kListView;
  if (itemCheck == item.empty()) {
    throw DriverError(kExitUsage, itemCheck ? "which item? (check on|off ITEM)"
                                            : "only tree and list view items are named");
  }
  // A three-state box may need more than one click.
  for (int click = 0; click < 3 && checkState(control, item) != wanted; ++click) {
    if (itemCheck) {
      selectItem(control, item);
      bringToForeground(top, deadline);
      focusControl(control, deadline);
      pressKeys({L"Space"});
      settleInput(control);
    } else {
      ::PostMessageW(control, BM_CLICK, 0, 0);
      settleInput(control);
    }
  }
  if (checkState(control, item) != wanted) {
    throw DriverError(kExitFailed, "the check state did not change: " + describeWindow(control));
  }
}

void scrollControl(HWND top, HWND control, const std::wstring& direction, int count, bool realMouse,
                   const Deadline& deadline) {
  if (realMouse) {
    if (direction != L"up" && direction != L"down") {
      throw DriverError(kExitUsage, "the wheel scrolls up or down");
    }
    bringToForeground(top, deadline);
    turnWheelAt(centreOf(control), direction == L"up" ? count : -count);
    settleInput(control);
    return;
  }
  for (const ScrollStep& step : kScrollSteps) {
    if (direction != step.name) continue;
    for (int i = 0; i < count; ++i) sendTo(control, step.message, MAKEWPARAM(step.code, 0), 0);
    sendTo(control, step.message, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    return;
  }
  throw DriverError(kExitUsage, "unknown scroll direction " + toUtf8(direction));
}

}  // namespace brennic::gui

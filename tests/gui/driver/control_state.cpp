#include "tests/gui/driver/control_state.h"

#include <commctrl.h>

#include <iterator>

#include "tests/gui/driver/common_controls.h"
#include "tests/gui/driver/text.h"
#include "tests/gui/driver/window_search.h"

namespace brennic::gui {
namespace {

constexpr const char* kCommonFields[] = {"class",   "kind",    "id",      "name", "text",
                                         "enabled", "visible", "focused", "rect", "client"};

bool isClass(const std::wstring& actual, const wchar_t* wanted) {
  return ::_wcsicmp(actual.c_str(), wanted) == 0;
}

ControlKind buttonKind(HWND button) {
  switch (::GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return ControlKind::kCheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return ControlKind::kRadioButton;
    case BS_GROUPBOX:
      return ControlKind::kGroupBox;
    default:
      return ControlKind::kPushButton;
  }
}

const char* kindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::kPushButton:
      return "button";
    case ControlKind::kCheckBox:
      return "checkbox";
    case ControlKind::kRadioButton:
      return "radio";
    case ControlKind::kGroupBox:
      return "groupbox";
    case ControlKind::kEdit:
      return "edit";
    case ControlKind::kListBox:
      return "listbox";
    case ControlKind::kComboBox:
      return "combobox";
    case ControlKind::kProgressBar:
      return "progress";
    case ControlKind::kTrackBar:
      return "trackbar";
    case ControlKind::kTreeView:
      return "treeview";
    case ControlKind::kListView:
      return "listview";
    case ControlKind::kTabControl:
      return "tab";
    case ControlKind::kWindow:
      break;
  }
  return "window";
}

class FieldList {
 public:
  void add(std::string name, const std::string& value) {
    fields_.push_back({std::move(name), value});
  }
  void add(std::string name, long long value) { add(std::move(name), std::to_string(value)); }
  void add(std::string name, std::wstring_view value) {
    add(std::move(name), escapeLineBreaks(value));
  }
  std::vector<Field> take() { return std::move(fields_); }

 private:
  std::vector<Field> fields_;
};

void addStringItems(FieldList& fields, HWND control, bool listBox) {
  const std::vector<std::wstring> texts = stringItems(control, listBox);
  fields.add("count", static_cast<long long>(texts.size()));
  for (std::size_t index = 0; index < texts.size(); ++index) {
    fields.add("item", std::to_string(index) + " " + escapeLineBreaks(texts[index]));
  }
}

void addListBox(FieldList& fields, HWND listBox) {
  addStringItems(fields, listBox, true);
  const LONG style = ::GetWindowLongW(listBox, GWL_STYLE);
  if ((style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0) {
    const auto count = static_cast<int>(sendTo(listBox, LB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
      if (sendTo(listBox, LB_GETSEL, static_cast<WPARAM>(index), 0) > 0) {
        fields.add("selected", index);
      }
    }
  } else {
    fields.add("selected", static_cast<long long>(sendTo(listBox, LB_GETCURSEL, 0, 0)));
  }
  fields.add("top", static_cast<long long>(sendTo(listBox, LB_GETTOPINDEX, 0, 0)));
}

void addComboBox(FieldList& fields, HWND comboBox) {
  addStringItems(fields, comboBox, false);
  fields.add("selected", static_cast<long long>(sendTo(comboBox, CB_GETCURSEL, 0, 0)));
  fields.add("dropped", static_cast<long long>(sendTo(comboBox, CB_GETDROPPEDSTATE, 0, 0)));
}

void addTreeView(FieldList& fields, HWND tree) {
  const std::vector<TreeItem> items = treeItems(tree);
  fields.add("count", static_cast<long long>(items.size()));
  // "item DEPTH CHECK SELECTED EXPANDED TEXT"; CHECK is - without a check box.
  for (const TreeItem& item : items) {
    const std::string check = item.check < 0 ? "-" : std::to_string(item.check);
    fields.add("item", std::to_string(item.depth) + " " + check + " " +
                           (item.selected ? "1" : "0") + " " + (item.expanded ? "1" : "0") + " " +
                           escapeLineBreaks(item.text));
  }
  const auto top = reinterpret_cast<HTREEITEM>(sendTo(tree, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
  for (const TreeItem& item : items) {
    if (item.handle == top) fields.add("top", item.text);
  }
}

void addListView(FieldList& fields, HWND listView) {
  const std::vector<ListViewItem> items = listViewItems(listView);
  fields.add("count", static_cast<long long>(items.size()));
  // "item INDEX CHECK SELECTED TEXT|SUBITEM|..."
  for (std::size_t index = 0; index < items.size(); ++index) {
    const ListViewItem& item = items[index];
    std::string texts;
    for (const std::wstring& text : item.texts) {
      if (!texts.empty()) texts += '|';
      texts += escapeLineBreaks(text);
    }
    const std::string check = item.check < 0 ? "-" : std::to_string(item.check);
    fields.add("item", std::to_string(index) + " " + check + " " + (item.selected ? "1" : "0") +
                           " " + texts);
  }
  fields.add("top", static_cast<long long>(sendTo(listView, LVM_GETTOPINDEX, 0, 0)));
}

void addTabControl(FieldList& fields, HWND tabControl) {
  const std::vector<std::wstring> texts = tabTexts(tabControl);
  fields.add("count", static_cast<long long>(texts.size()));
  for (std::size_t index = 0; index < texts.size(); ++index) {
    fields.add("item", std::to_string(index) + " " + escapeLineBreaks(texts[index]));
  }
  fields.add("selected", static_cast<long long>(sendTo(tabControl, TCM_GETCURSEL, 0, 0)));
}

std::string rectText(const RECT& rect) {
  return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
         std::to_string(rect.right) + " " + std::to_string(rect.bottom);
}

bool hasFocus(HWND control) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  const DWORD thread = ::GetWindowThreadProcessId(control, nullptr);
  return ::GetGUIThreadInfo(thread, &info) && info.hwndFocus == control;
}

// "selection START END": the selected characters (START = END: the caret).
// The positions come in the result, as pointers do not cross processes; a
// position beyond 65535 reads 65535.
void addSelection(FieldList& fields, HWND edit) {
  const auto both = static_cast<DWORD>(sendTo(edit, EM_GETSEL, 0, 0));
  fields.add("selection", std::to_string(LOWORD(both)) + " " + std::to_string(HIWORD(both)));
}

}  // namespace

ControlKind kindOf(HWND control) {
  wchar_t real[256] = {};
  ::RealGetWindowClassW(control, real, static_cast<UINT>(std::size(real)));
  const std::wstring name = real;
  if (isClass(name, L"Button")) return buttonKind(control);
  if (isClass(name, L"Edit") || name.rfind(L"RichEdit", 0) == 0 ||
      name.rfind(L"RICHEDIT", 0) == 0) {
    return ControlKind::kEdit;
  }
  if (isClass(name, L"ListBox") || isClass(name, L"ComboLBox")) return ControlKind::kListBox;
  if (isClass(name, L"ComboBox")) return ControlKind::kComboBox;
  if (isClass(name, PROGRESS_CLASSW)) return ControlKind::kProgressBar;
  if (isClass(name, TRACKBAR_CLASSW)) return ControlKind::kTrackBar;
  if (isClass(name, WC_TREEVIEWW)) return ControlKind::kTreeView;
  if (isClass(name, WC_LISTVIEWW)) return ControlKind::kListView;
  if (isClass(name, WC_TABCONTROLW)) return ControlKind::kTabControl;
  return ControlKind::kWindow;
}

std::vector<Field> readControl(HWND control, const std::string& only) {
  FieldList fields;
  const ControlKind kind = kindOf(control);
  fields.add("class", windowClass(control));
  fields.add("kind", kindName(kind));
  fields.add("id", ::GetDlgCtrlID(control));
  fields.add("name", controlName(control));
  fields.add("text", windowText(control));
  fields.add("enabled", ::IsWindowEnabled(control) ? 1 : 0);
  fields.add("visible", ::IsWindowVisible(control) ? 1 : 0);
  fields.add("focused", hasFocus(control) ? 1 : 0);
  fields.add("rect", rectText(screenRect(control)));
  RECT client{};
  ::GetClientRect(control, &client);
  ::MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&client), 2);
  fields.add("client", rectText(client));
  // The fields every window has need no message to the control's thread,
  // which may not be answering (start-up's windows pump no messages).
  for (const char* common : kCommonFields) {
    if (only == common) return fields.take();
  }
  switch (kind) {
    case ControlKind::kCheckBox:
    case ControlKind::kRadioButton:
      fields.add("checked", static_cast<long long>(sendTo(control, BM_GETCHECK, 0, 0)));
      break;
    case ControlKind::kEdit:
      fields.add("first-line",
                 static_cast<long long>(sendTo(control, EM_GETFIRSTVISIBLELINE, 0, 0)));
      addSelection(fields, control);
      break;
    case ControlKind::kListBox:
      addListBox(fields, control);
      break;
    case ControlKind::kComboBox:
      addComboBox(fields, control);
      break;
    case ControlKind::kProgressBar: {
      const LRESULT low = sendTo(control, PBM_GETRANGE, TRUE, 0);
      const LRESULT high = sendTo(control, PBM_GETRANGE, FALSE, 0);
      const LRESULT position = sendTo(control, PBM_GETPOS, 0, 0);
      fields.add("range", std::to_string(low) + " " + std::to_string(high));
      fields.add("position", static_cast<long long>(position));
      // A bar on its way, whatever its range: neither at its start nor full.
      fields.add("fill", position <= low ? "empty" : position >= high ? "full" : "part");
      break;
    }
    case ControlKind::kTrackBar:
      fields.add("range", std::to_string(sendTo(control, TBM_GETRANGEMIN, 0, 0)) + " " +
                              std::to_string(sendTo(control, TBM_GETRANGEMAX, 0, 0)));
      fields.add("position", static_cast<long long>(sendTo(control, TBM_GETPOS, 0, 0)));
      break;
    case ControlKind::kTreeView:
      addTreeView(fields, control);
      break;
    case ControlKind::kListView:
      addListView(fields, control);
      break;
    case ControlKind::kTabControl:
      addTabControl(fields, control);
      break;
    case ControlKind::kPushButton:
    case ControlKind::kGroupBox:
    case ControlKind::kWindow:
      break;
  }
  return fields.take();
}

const Field* findField(const std::vector<Field>& fields, const std::string& name) {
  for (const Field& field : fields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

bool hasLine(const std::vector<Field>& fields, const std::string& line) {
  for (const Field& field : fields) {
    if (field.name + " " + field.value == line) return true;
  }
  return false;
}

}  // namespace brennic::gui

#pragma once
// Items of list controls. The common controls' messages carry pointers that
// the system does not copy between processes (tree view, list view, tab
// control): their structures go through memory in the owning process. Item
// handles and indexes are plain values and need no copying.

#include <windows.h>
// The common controls build on the types of <windows.h>.
#include <commctrl.h>

#include <string>
#include <vector>

namespace brennic::gui {

// The texts of a list box's items (|listBox|) or of a combo box's list: the
// system copies LB_GETTEXT and CB_GETLBTEXT between processes itself.
[[nodiscard]] std::vector<std::wstring> stringItems(HWND control, bool listBox);

struct TreeItem {
  HTREEITEM handle = nullptr;
  int depth = 0;  // 0 for a root item
  std::wstring text;
  int check = -1;  // -1 without a check box, else 0 unchecked, 1 checked, 2.. further states
  bool selected = false;
  bool expanded = false;
};

// Every item in display order (parents before their children), collapsed
// branches included.
[[nodiscard]] std::vector<TreeItem> treeItems(HWND tree);

// The item at |path| ("Parent/Child", each part a whole item text) or at
// "#N" (the N-th item of treeItems); throws DriverError when there is none.
[[nodiscard]] TreeItem treeItemAt(HWND tree, const std::wstring& path);

// The screen point in the middle of the item's icon (its image), found with
// the tree view's own hit test; throws DriverError when the item shows none.
[[nodiscard]] POINT treeItemIconPoint(HWND tree, const TreeItem& item);

struct ListViewItem {
  std::vector<std::wstring> texts;  // the item's text, then its subitems'
  int check = -1;
  bool selected = false;
};

[[nodiscard]] std::vector<ListViewItem> listViewItems(HWND listView);
// Selects (and focuses) item |index| alone, as a click would.
void selectListViewItem(HWND listView, int index);

[[nodiscard]] std::vector<std::wstring> tabTexts(HWND tabControl);

}  // namespace brennic::gui

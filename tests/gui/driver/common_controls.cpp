#include "tests/gui/driver/common_controls.h"

#include <cstring>

#include "tests/gui/driver/driver_error.h"
#include "tests/gui/driver/remote_buffer.h"
#include "tests/gui/driver/text.h"
#include "tests/gui/driver/window_search.h"

namespace brennic::gui {
namespace {

constexpr int kTextCapacity = 1024;  // characters per item text

// The state image index of a check box item: 1 unchecked, 2 checked.
int checkFromStateImage(UINT state) {
  const UINT image = (state & TVIS_STATEIMAGEMASK) >> 12;
  return image == 0 ? -1 : static_cast<int>(image) - 1;
}

std::wstring remoteText(const RemoteBuffer& buffer, std::size_t offset) {
  wchar_t text[kTextCapacity] = {};
  buffer.read(text, sizeof text, offset);
  text[kTextCapacity - 1] = L'\0';
  return text;
}

TreeItem readTreeItem(HWND tree, RemoteBuffer& buffer, HTREEITEM handle, int depth) {
  TVITEMW item{};
  item.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_STATE;
  item.hItem = handle;
  item.stateMask = TVIS_STATEIMAGEMASK | TVIS_SELECTED | TVIS_EXPANDED;
  item.pszText = reinterpret_cast<LPWSTR>(buffer.address(sizeof item));
  item.cchTextMax = kTextCapacity;
  buffer.write(&item, sizeof item);
  if (!sendTo(tree, TVM_GETITEMW, 0, buffer.address())) {
    throw DriverError(kExitFailed, "the tree view does not give an item");
  }
  buffer.read(&item, sizeof item);
  TreeItem result;
  result.handle = handle;
  result.depth = depth;
  result.text = remoteText(buffer, sizeof item);
  result.check = checkFromStateImage(item.state);
  result.selected = (item.state & TVIS_SELECTED) != 0;
  result.expanded = (item.state & TVIS_EXPANDED) != 0;
  return result;
}

void collectTree(HWND tree, RemoteBuffer& buffer, HTREEITEM first, int depth,
                 std::vector<TreeItem>& items) {
  for (HTREEITEM handle = first; handle != nullptr;
       handle = reinterpret_cast<HTREEITEM>(
           sendTo(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(handle)))) {
    items.push_back(readTreeItem(tree, buffer, handle, depth));
    const auto child = reinterpret_cast<HTREEITEM>(
        sendTo(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(handle)));
    collectTree(tree, buffer, child, depth + 1, items);
  }
}

std::vector<std::wstring> splitPath(const std::wstring& path) {
  std::vector<std::wstring> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = path.find(L'/', start);
    parts.push_back(path.substr(start, slash - start));
    if (slash == std::wstring::npos) return parts;
    start = slash + 1;
  }
}

int listViewColumns(HWND listView) {
  const auto header = reinterpret_cast<HWND>(sendTo(listView, LVM_GETHEADER, 0, 0));
  if (header == nullptr) return 1;
  const auto columns = static_cast<int>(sendTo(header, HDM_GETITEMCOUNT, 0, 0));
  return columns > 0 ? columns : 1;
}

}  // namespace

std::vector<std::wstring> stringItems(HWND control, bool listBox) {
  const auto count = static_cast<int>(sendTo(control, listBox ? LB_GETCOUNT : CB_GETCOUNT, 0, 0));
  std::vector<std::wstring> texts;
  for (int index = 0; index < count; ++index) {
    const auto length =
        sendTo(control, listBox ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    std::wstring text(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, L'\0');
    const auto copied = sendTo(control, listBox ? LB_GETTEXT : CB_GETLBTEXT,
                               static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<TreeItem> treeItems(HWND tree) {
  RemoteBuffer buffer(tree, sizeof(TVITEMW) + kTextCapacity * sizeof(wchar_t));
  std::vector<TreeItem> items;
  const auto root = reinterpret_cast<HTREEITEM>(sendTo(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  collectTree(tree, buffer, root, 0, items);
  return items;
}

TreeItem treeItemAt(HWND tree, const std::wstring& path) {
  const std::vector<TreeItem> items = treeItems(tree);
  long long index = 0;
  if (path.size() > 1 && path[0] == L'#' && parseNumber(path.substr(1), index)) {
    if (index >= 0 && index < static_cast<long long>(items.size())) {
      return items[static_cast<std::size_t>(index)];
    }
  } else {
    const std::vector<std::wstring> parts = splitPath(path);
    std::size_t matched = 0;  // parts found along the current branch
    for (const TreeItem& item : items) {
      if (item.depth > static_cast<int>(matched)) continue;
      matched = static_cast<std::size_t>(item.depth);
      if (item.text != parts[matched]) continue;
      if (++matched == parts.size()) return item;
    }
  }
  throw DriverError(kExitFailed, "no tree item " + toUtf8(path));
}

POINT treeItemIconPoint(HWND tree, const TreeItem& item) {
  RemoteBuffer buffer(tree,
                      sizeof(TVHITTESTINFO) > sizeof(RECT) ? sizeof(TVHITTESTINFO) : sizeof(RECT));
  // The message takes the item in the rectangle it fills.
  RECT text{};
  static_assert(sizeof(HTREEITEM) <= sizeof(RECT));
  std::memcpy(&text, &item.handle, sizeof item.handle);
  buffer.write(&text, sizeof text);
  if (!sendTo(tree, TVM_GETITEMRECT, TRUE, buffer.address())) {
    throw DriverError(kExitFailed, "the tree item is not visible");
  }
  buffer.read(&text, sizeof text);
  // The icon sits left of the text: walk left from it while the hit test
  // says "icon" for this item.
  const int y = (text.top + text.bottom) / 2;
  int right = -1;
  int left = -1;
  for (int x = text.left - 1; x >= 0; --x) {
    TVHITTESTINFO hit{};
    hit.pt = {x, y};
    buffer.write(&hit, sizeof hit);
    sendTo(tree, TVM_HITTEST, 0, buffer.address());
    buffer.read(&hit, sizeof hit);
    const bool onIcon = (hit.flags & TVHT_ONITEMICON) != 0 && hit.hItem == item.handle;
    if (onIcon && right < 0) right = x;
    if (onIcon) left = x;
    if (!onIcon && right >= 0) break;
  }
  if (right < 0) throw DriverError(kExitFailed, "the tree item shows no icon");
  POINT point{(left + right) / 2, y};
  ::ClientToScreen(tree, &point);
  return point;
}

std::vector<ListViewItem> listViewItems(HWND listView) {
  const auto count = static_cast<int>(sendTo(listView, LVM_GETITEMCOUNT, 0, 0));
  const int columns = listViewColumns(listView);
  RemoteBuffer buffer(listView, sizeof(LVITEMW) + kTextCapacity * sizeof(wchar_t));
  std::vector<ListViewItem> items;
  for (int index = 0; index < count; ++index) {
    ListViewItem result;
    for (int column = 0; column < columns; ++column) {
      LVITEMW item{};
      item.iSubItem = column;
      item.pszText = reinterpret_cast<LPWSTR>(buffer.address(sizeof item));
      item.cchTextMax = kTextCapacity;
      buffer.write(&item, sizeof item);
      wchar_t empty = L'\0';
      buffer.write(&empty, sizeof empty, sizeof item);
      sendTo(listView, LVM_GETITEMTEXTW, static_cast<WPARAM>(index), buffer.address());
      result.texts.push_back(remoteText(buffer, sizeof item));
    }
    const auto state =
        static_cast<UINT>(sendTo(listView, LVM_GETITEMSTATE, static_cast<WPARAM>(index),
                                 LVIS_SELECTED | LVIS_STATEIMAGEMASK));
    result.selected = (state & LVIS_SELECTED) != 0;
    result.check = checkFromStateImage(state);
    items.push_back(std::move(result));
  }
  return items;
}

void selectListViewItem(HWND listView, int index) {
  RemoteBuffer buffer(listView, sizeof(LVITEMW));
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = 0;
  buffer.write(&item, sizeof item);
  sendTo(listView, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), buffer.address());  // all off
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  buffer.write(&item, sizeof item);
  if (!sendTo(listView, LVM_SETITEMSTATE, static_cast<WPARAM>(index), buffer.address())) {
    throw DriverError(kExitFailed, "the list view did not select item " + std::to_string(index));
  }
  sendTo(listView, LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE);
}

std::vector<std::wstring> tabTexts(HWND tabControl) {
  const auto count = static_cast<int>(sendTo(tabControl, TCM_GETITEMCOUNT, 0, 0));
  RemoteBuffer buffer(tabControl, sizeof(TCITEMW) + kTextCapacity * sizeof(wchar_t));
  std::vector<std::wstring> texts;
  for (int index = 0; index < count; ++index) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = reinterpret_cast<LPWSTR>(buffer.address(sizeof item));
    item.cchTextMax = kTextCapacity;
    buffer.write(&item, sizeof item);
    wchar_t empty = L'\0';
    buffer.write(&empty, sizeof empty, sizeof item);
    sendTo(tabControl, TCM_GETITEMW, static_cast<WPARAM>(index), buffer.address());
    texts.push_back(remoteText(buffer, sizeof item));
  }
  return texts;
}

}  // namespace brennic::gui

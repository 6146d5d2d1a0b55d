// TPTShellTree, TPTShellList and TPTShellCombo: folders as the system's
// shell shows them, with its display names and icons (SHGetFileInfo and
// its system image list). The tree holds the drives and opens a folder's
// subfolders when it is expanded; the list shows a folder's subfolders and
// files; the combo shows the path of its folder and the drives.
#include <windows.h>
// The shell's declarations build on <windows.h>.
#include <shellapi.h>

#include <algorithm>

#include "script/path_text.h"
#include "script/text_case.h"
#include "ui/win32/view_kinds_win32.h"
#include "ui/win32/view_text_win32.h"

namespace brennic::ui {
namespace {

bool folderExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string folderForm(const std::string& path) {
  return path.size() > 3 ? withoutTrailingBackslash(path) : path;
}

struct ShellEntry {
  std::string path;
  std::string display;
  int icon = 0;
  bool folder = false;
};

// A drive is asked for its own name and icon. Anything below a drive gets
// the icon of its type from the attributes given: asking the shell to read
// each item (a program's own icon, a folder's settings) made a tree that
// opens a few levels cost most of a second to create.
ShellEntry shellEntry(const std::string& path, bool folder) {
  SHFILEINFOW info{};
  ShellEntry entry{path, std::string(filePart(withoutTrailingBackslash(path))), 0, folder};
  const bool drive = path.size() <= 3;
  const UINT flags = SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_DISPLAYNAME |
                     (drive ? 0U : static_cast<UINT>(SHGFI_USEFILEATTRIBUTES));
  const DWORD attributes = folder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
  if (::SHGetFileInfoW(widen(path).c_str(), drive ? 0 : attributes, &info, sizeof info, flags) !=
      0) {
    entry.icon = info.iIcon;
    if (info.szDisplayName[0] != L'\0') entry.display = narrow(info.szDisplayName);
  }
  if (entry.display.empty()) entry.display = path;
  return entry;
}

HIMAGELIST systemImages() {
  SHFILEINFOW info{};
  return reinterpret_cast<HIMAGELIST>(
      ::SHGetFileInfoW(L"C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
}

std::vector<ShellEntry> drives() {
  std::vector<ShellEntry> roots;
  const DWORD mask = ::GetLogicalDrives();
  for (int letter = 0; letter < 26; ++letter) {
    if ((mask & (1U << letter)) == 0) continue;
    roots.push_back(shellEntry(std::string(1, static_cast<char>('A' + letter)) + ":\\", true));
  }
  return roots;
}

// A folder's entries: subfolders first, then (with `files`) the files, each
// sorted by name; hidden ones left out as the shell leaves them out.
std::vector<ShellEntry> children(const std::string& folder, bool files) {
  std::vector<ShellEntry> folders;
  std::vector<ShellEntry> plain;
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileW(widen(withTrailingBackslash(folder) + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return {};
  do {
    const std::wstring_view name(found.cFileName);
    const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (name == L"." || name == L".." || (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0 ||
        (!isFolder && !files)) {
      continue;
    }
    (isFolder ? folders : plain)
        .push_back(shellEntry(withTrailingBackslash(folder) + narrow(name), isFolder));
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  const auto byName = [](const ShellEntry& a, const ShellEntry& b) {
    return lowerAscii(a.display) < lowerAscii(b.display);
  };
  std::sort(folders.begin(), folders.end(), byName);
  std::sort(plain.begin(), plain.end(), byName);
  folders.insert(folders.end(), plain.begin(), plain.end());
  return folders;
}

class ShellControl final : public ViewControl, public FolderControl {
 public:
  using ViewControl::ViewControl;

  void create(HWND parent) override {
    const DWORD style = commonStyle();
    switch (kind()) {
      case ControlKind::kPtShellTree:
        attach(createWindow(
                   parent, WC_TREEVIEWW, "",
                   style | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                   WS_EX_CLIENTEDGE),
               false);
        ::SendMessageW(window(), TVM_SETIMAGELIST, TVSIL_NORMAL,
                       reinterpret_cast<LPARAM>(systemImages()));
        for (const ShellEntry& root : drives()) addTreeNode(TVI_ROOT, root);
        break;
      case ControlKind::kPtShellList:
        attach(
            createWindow(parent, WC_LISTVIEWW, "",
                         style | LVS_LIST | LVS_SHAREIMAGELISTS | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                         WS_EX_CLIENTEDGE),
            false);
        ::SendMessageW(window(), LVM_SETIMAGELIST, LVSIL_SMALL,
                       reinterpret_cast<LPARAM>(systemImages()));
        break;
      default:
        attach(createWindow(parent, WC_COMBOBOXEXW, "", style | CBS_DROPDOWNLIST | WS_VSCROLL),
               false);
        ::SendMessageW(window(), CBEM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(systemImages()));
        break;
    }
    wchar_t current[MAX_PATH * 4] = {};
    ::GetCurrentDirectoryW(static_cast<DWORD>(std::size(current)), current);
    QuietChange quiet(view_);
    show(folderForm(narrow(current)));
  }

  void applyStyle() override {
    ViewControl::applyStyle();
    if (kind() == ControlKind::kPtShellTree) {
      ::SendMessageW(window(), TVM_SETBKCOLOR, 0, static_cast<LPARAM>(backColor()));
      ::SendMessageW(window(), TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(textColor()));
    } else if (kind() == ControlKind::kPtShellList) {
      ::SendMessageW(window(), LVM_SETBKCOLOR, 0, static_cast<LPARAM>(backColor()));
      ::SendMessageW(window(), LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(backColor()));
      ::SendMessageW(window(), LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(textColor()));
    }
  }

  std::optional<LayoutRect> autoSized(const LayoutRect& placed) const override {
    if (kind() != ControlKind::kPtShellCombo) return std::nullopt;
    LayoutRect sized = placed;
    sized.bottom += scaled(16) * 10;
    return sized;
  }

  std::string folder() const override { return folder_; }

  bool setFolder(const std::string& path) override {
    if (path.empty() || !folderExists(path)) return false;
    QuietChange quiet(view_);
    show(folderForm(path));
    return true;
  }

  std::string selectedPath() const override {
    if (kind() != ControlKind::kPtShellList) return folder_;
    const auto index = static_cast<int>(
        ::SendMessageW(window(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return {};
    return entries_[static_cast<std::size_t>(index)].path;
  }

  LRESULT notify(const NMHDR& header) override {
    if (kind() == ControlKind::kPtShellTree) return treeNotify(header);
    if (kind() == ControlKind::kPtShellList) {
      if (header.code == LVN_ITEMCHANGED) {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        if ((change.uChanged & LVIF_STATE) != 0 && (change.uNewState & LVIS_SELECTED) != 0) {
          view_.report({name(), kind(), ControlEventKind::kChange});
        }
      } else if (header.code == NM_DBLCLK) {
        const std::string chosen = selectedPath();
        if (!chosen.empty() && folderExists(chosen)) {
          show(chosen);
          view_.report({name(), kind(), ControlEventKind::kChange});
        }
      }
    }
    return 0;
  }

  void command(WORD code, HWND from) override {
    (void)from;
    if (kind() != ControlKind::kPtShellCombo || code != CBN_SELCHANGE) return;
    const auto index = static_cast<int>(::SendMessageW(window(), CB_GETCURSEL, 0, 0));
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
    const std::string chosen = entries_[static_cast<std::size_t>(index)].path;
    if (!folderExists(chosen)) return;
    {
      QuietChange quiet(view_);
      show(folderForm(chosen));
    }
    view_.report({name(), kind(), ControlEventKind::kChange});
  }

 private:
  HTREEITEM addTreeNode(HTREEITEM parent, const ShellEntry& entry) {
    const std::wstring text = widen(entry.display);
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN | TVIF_PARAM;
    insert.item.pszText = const_cast<wchar_t*>(text.c_str());
    insert.item.iImage = entry.icon;
    insert.item.iSelectedImage = entry.icon;
    insert.item.cChildren = 1;  // known once opened
    paths_.push_back(entry.path);
    insert.item.lParam = static_cast<LPARAM>(paths_.size() - 1);
    return reinterpret_cast<HTREEITEM>(
        ::SendMessageW(window(), TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
  }

  std::string nodePath(HTREEITEM node) const {
    TVITEMW item{};
    item.mask = TVIF_PARAM;
    item.hItem = node;
    if (::SendMessageW(window(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)) == 0) return {};
    const auto index = static_cast<std::size_t>(item.lParam);
    return index < paths_.size() ? paths_[index] : std::string();
  }

  HTREEITEM child(HTREEITEM parent, UINT relation) const {
    return reinterpret_cast<HTREEITEM>(
        ::SendMessageW(window(), TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(parent)));
  }

  // Fills a node's subfolders the first time it is opened.
  void open(HTREEITEM node) {
    if (child(node, TVGN_CHILD) != nullptr) return;
    const std::vector<ShellEntry> subfolders = children(nodePath(node), false);
    for (const ShellEntry& entry : subfolders) addTreeNode(node, entry);
    if (subfolders.empty()) {
      TVITEMW item{};
      item.mask = TVIF_CHILDREN;
      item.hItem = node;
      ::SendMessageW(window(), TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
  }

  LRESULT treeNotify(const NMHDR& header) {
    if (header.code == TVN_ITEMEXPANDINGW) {
      const auto& change = reinterpret_cast<const NMTREEVIEWW&>(header);
      if (change.action == TVE_EXPAND) open(change.itemNew.hItem);
    } else if (header.code == TVN_SELCHANGEDW) {
      const auto& change = reinterpret_cast<const NMTREEVIEWW&>(header);
      folder_ = folderForm(nodePath(change.itemNew.hItem));
      view_.report({name(), kind(), ControlEventKind::kChange});
    }
    return 0;
  }

  void show(const std::string& path) {
    folder_ = path;
    switch (kind()) {
      case ControlKind::kPtShellTree:
        showInTree();
        break;
      case ControlKind::kPtShellList:
        showInList();
        break;
      default:
        showInCombo();
        break;
    }
  }

  // Opens the nodes from the drive down to the folder and selects it.
  void showInTree() {
    HTREEITEM node = TVI_ROOT;
    HTREEITEM found = nullptr;
    std::string reached;
    while (true) {
      HTREEITEM match = nullptr;
      for (HTREEITEM each = child(node, node == TVI_ROOT ? TVGN_ROOT : TVGN_CHILD); each != nullptr;
           each = child(each, TVGN_NEXT)) {
        const std::string path = withTrailingBackslash(nodePath(each));
        const std::string wanted = withTrailingBackslash(folder_);
        if (wanted.size() >= path.size() &&
            equalsIgnoringAsciiCase(wanted.substr(0, path.size()), path)) {
          match = each;
          reached = path;
          break;
        }
      }
      if (match == nullptr) break;
      found = match;
      if (equalsIgnoringAsciiCase(reached, withTrailingBackslash(folder_))) break;
      open(match);
      ::SendMessageW(window(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(match));
      node = match;
    }
    if (found != nullptr) {
      ::SendMessageW(window(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(found));
      ::SendMessageW(window(), TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(found));
    }
  }

  void showInList() {
    ::SendMessageW(window(), WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(window(), LVM_DELETEALLITEMS, 0, 0);
    entries_ = children(folder_, true);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const std::wstring text = widen(entries_[i].display);
      LVITEMW item{};
      item.mask = LVIF_TEXT | LVIF_IMAGE;
      item.iItem = static_cast<int>(i);
      item.pszText = const_cast<wchar_t*>(text.c_str());
      item.iImage = entries_[i].icon;
      ::SendMessageW(window(), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    ::SendMessageW(window(), WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(window(), nullptr, TRUE);
  }

  // The drives, with the levels of the folder's path below its drive, each
  // indented one step more.
  void showInCombo() {
    ::SendMessageW(window(), CB_RESETCONTENT, 0, 0);
    entries_.clear();
    std::vector<std::string> levels;
    for (std::string path = folder_;;) {
      levels.insert(levels.begin(), path);
      const std::string parent =
          folderForm(std::string(folderPart(withoutTrailingBackslash(path))));
      if (parent.empty() || equalsIgnoringAsciiCase(parent, path) || path.size() <= 3) break;
      path = parent;
    }
    int selected = -1;
    for (const ShellEntry& root : drives()) {
      const bool onPath = equalsIgnoringAsciiCase(root.path.substr(0, 2), folder_.substr(0, 2));
      addComboItem(root, 0);
      if (!onPath) continue;
      for (std::size_t level = 1; level < levels.size(); ++level) {
        addComboItem(shellEntry(levels[level], true), static_cast<int>(level));
      }
      selected = static_cast<int>(entries_.size()) - 1;
    }
    ::SendMessageW(window(), CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  }

  void addComboItem(const ShellEntry& entry, int indent) {
    const std::wstring text = widen(entry.display);
    COMBOBOXEXITEMW item{};
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_INDENT;
    item.iItem = static_cast<INT_PTR>(entries_.size());
    item.pszText = const_cast<wchar_t*>(text.c_str());
    item.iImage = entry.icon;
    item.iSelectedImage = entry.icon;
    item.iIndent = indent;
    ::SendMessageW(window(), CBEM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    entries_.push_back(entry);
  }

  std::string folder_;
  std::vector<ShellEntry> entries_;
  std::vector<std::string> paths_;
};

}  // namespace

std::unique_ptr<ViewControl> makeShellControl(ViewContext& view, std::size_t index) {
  return std::make_unique<ShellControl>(view, index);
}

}  // namespace brennic::ui

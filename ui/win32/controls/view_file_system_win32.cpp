// TFileListBox, TDirectoryListBox and TDriveComboBox: the system's list and
// combo boxes filled from the file system. A directory list shows the path
// of its folder from the drive's root down, each level indented, then the
// folder's subfolders; a double click (or Enter) opens one. The three
// follow each other as linked in the definition (DirList, FileList).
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

bool fileExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The folder as the toolkit gives it: no trailing backslash but for a root.
std::string canonicalFolder(const std::string& path) {
  std::wstring full(MAX_PATH * 4, L'\0');
  const DWORD length = ::GetFullPathNameW(widen(path).c_str(), static_cast<DWORD>(full.size()),
                                          full.data(), nullptr);
  std::string folder =
      length == 0 || length >= full.size() ? path : narrow(std::wstring_view(full.data(), length));
  if (folder.size() > 3) folder = withoutTrailingBackslash(folder);
  return folder;
}

std::string currentFolder() {
  wchar_t buffer[MAX_PATH * 4] = {};
  const DWORD length = ::GetCurrentDirectoryW(static_cast<DWORD>(std::size(buffer)), buffer);
  return canonicalFolder(narrow(std::wstring_view(buffer, length)));
}

// The names in a folder matching one of the masks ("*.txt;*.doc"), folders
// or files, sorted case-insensitively.
std::vector<std::string> folderEntries(const std::string& folder, const std::string& masks,
                                       bool folders) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= masks.size()) {
    std::size_t end = masks.find(';', start);
    if (end == std::string::npos) end = masks.size();
    std::string mask = masks.substr(start, end - start);
    start = end + 1;
    if (mask.empty()) continue;
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileW(widen(withTrailingBackslash(folder) + mask).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) continue;
    do {
      const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
      const bool hidden = (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0;
      const std::wstring_view name(found.cFileName);
      if (isFolder != folders || hidden || name == L"." || name == L"..") continue;
      names.push_back(narrow(name));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return lowerAscii(a) < lowerAscii(b);
  });
  names.erase(std::unique(names.begin(), names.end(),
                          [](const std::string& a, const std::string& b) {
                            return equalsIgnoringAsciiCase(a, b);
                          }),
              names.end());
  return names;
}

class FileSystemControl final : public ViewControl, public FolderControl, public FileListControl {
 public:
  using ViewControl::ViewControl;

  void create(HWND parent) override {
    const DialogComponent& c = component();
    if (kind() == ControlKind::kDriveComboBox) {
      attach(createWindow(parent, L"ComboBox", "",
                          commonStyle() | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS),
             false);
    } else {
      DWORD style = commonStyle() | LBS_NOTIFY | LBS_HASSTRINGS | WS_VSCROLL;
      if (!c.flag("IntegralHeight")) style |= LBS_NOINTEGRALHEIGHT;
      if (kind() == ControlKind::kFileListBox && c.flag("MultiSelect")) style |= LBS_EXTENDEDSEL;
      attach(createWindow(parent, L"ListBox", "", style, WS_EX_CLIENTEDGE), true);
    }
    mask_ = kind() == ControlKind::kFileListBox ? c.text("Mask") : "*.*";
    folder_ = currentFolder();
    fill();
  }

  void connect() override {
    dirList_ = view_.controlNamed(component().text("DirList"));
    fileList_ = view_.controlNamed(component().text("FileList"));
  }

  // The drop-down part of a combo box is part of its height.
  std::optional<LayoutRect> autoSized(const LayoutRect& placed) const override {
    if (kind() != ControlKind::kDriveComboBox) return std::nullopt;
    const auto itemHeight = static_cast<int>(::SendMessageW(window(), CB_GETITEMHEIGHT, 0, 0));
    LayoutRect sized = placed;
    sized.bottom += itemHeight * 8 + 2;
    return sized;
  }

  std::string folder() const override {
    return kind() == ControlKind::kDriveComboBox ? folder_.substr(0, 2) + "\\" : folder_;
  }

  bool setFolder(const std::string& path) override {
    std::string target = path;
    if (kind() == ControlKind::kDriveComboBox) {
      if (path.empty()) return false;
      target = path.substr(0, 1) + ":\\";
    }
    if (!folderExists(target)) return false;
    QuietChange quiet(view_);
    folder_ = canonicalFolder(target);
    fill();
    follow();
    return true;
  }

  std::string selectedPath() const override {
    return kind() == ControlKind::kFileListBox ? fileName() : folder();
  }

  std::string fileName() const override {
    if (kind() != ControlKind::kFileListBox) return {};
    const auto index = static_cast<int>(::SendMessageW(window(), LB_GETCARETINDEX, 0, 0));
    const bool selected = index >= 0 && ::SendMessageW(window(), LB_GETSEL, index, 0) > 0;
    return selected ? withTrailingBackslash(folder_) + itemText(index) : std::string();
  }

  bool setFileName(const std::string& path) override {
    if (kind() != ControlKind::kFileListBox || !fileExists(path)) return false;
    if (!setFolder(std::string(folderPart(path)))) return false;
    QuietChange quiet(view_);
    const std::wstring name = widen(std::string(filePart(path)));
    const auto index = ::SendMessageW(window(), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(name.c_str()));
    if (index != LB_ERR) select(static_cast<int>(index));
    return true;
  }

  std::string mask() const override { return mask_; }

  void setMask(const std::string& mask) override {
    mask_ = mask.empty() ? "*.*" : mask;
    QuietChange quiet(view_);
    fill();
  }

  void command(WORD code, HWND from) override {
    (void)from;
    if (kind() == ControlKind::kDriveComboBox) {
      if (code != CBN_SELCHANGE) return;
      const auto index = static_cast<int>(::SendMessageW(window(), CB_GETCURSEL, 0, 0));
      if (index < 0 || static_cast<std::size_t>(index) >= drives_.size()) return;
      const std::string root = drives_[static_cast<std::size_t>(index)];
      if (!equalsIgnoringAsciiCase(root.substr(0, 2), folder_.substr(0, 2))) {
        // A drive that cannot be read (an empty drive) keeps the old one.
        if (folderExists(root)) {
          folder_ = root;
          follow();
        }
        selectDrive();
        view_.report({name(), kind(), ControlEventKind::kChange});
      }
      return;
    }
    if (kind() == ControlKind::kFileListBox) {
      if (code == LBN_SELCHANGE) view_.report({name(), kind(), ControlEventKind::kChange});
      return;
    }
    if (code == LBN_DBLCLK) openSelected();
  }

  std::optional<LRESULT> message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    (void)window;
    (void)lParam;
    if (kind() == ControlKind::kDirectoryListBox && message == WM_KEYDOWN && wParam == VK_RETURN) {
      openSelected();
      return 0;
    }
    if (kind() == ControlKind::kDirectoryListBox && message == WM_GETDLGCODE &&
        wParam == VK_RETURN) {
      return DLGC_WANTALLKEYS;
    }
    return std::nullopt;
  }

 private:
  std::string itemText(int index) const {
    const auto length = ::SendMessageW(window(), LB_GETTEXTLEN, index, 0);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ::SendMessageW(window(), LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return narrow(text);
  }

  void select(int index) {
    if (kind() == ControlKind::kFileListBox && component().flag("MultiSelect")) {
      ::SendMessageW(window(), LB_SETSEL, FALSE, -1);
      ::SendMessageW(window(), LB_SETSEL, TRUE, index);
    }
    ::SendMessageW(window(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }

  void add(const std::string& text) {
    ::SendMessageW(window(), kind() == ControlKind::kDriveComboBox ? CB_ADDSTRING : LB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(widen(text).c_str()));
  }

  void fill() {
    ::SendMessageW(window(), WM_SETREDRAW, FALSE, 0);
    switch (kind()) {
      case ControlKind::kFileListBox:
        ::SendMessageW(window(), LB_RESETCONTENT, 0, 0);
        for (const std::string& file : folderEntries(folder_, mask_, false)) add(file);
        break;
      case ControlKind::kDirectoryListBox:
        fillFolders();
        break;
      default:
        fillDrives();
        break;
    }
    ::SendMessageW(window(), WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(window(), nullptr, TRUE);
  }

  // The levels from the root down as "C:\", then each folder indented one
  // step more, the open folder selected, its subfolders below it.
  void fillFolders() {
    ::SendMessageW(window(), LB_RESETCONTENT, 0, 0);
    levels_.clear();
    std::string path = folder_;
    while (true) {
      levels_.insert(levels_.begin(), path);
      // A drive root ("C:\") is the top; "C:" alone would be the drive's
      // current folder.
      if (path.size() <= 3) break;
      const std::string parent =
          canonicalFolder(std::string(folderPart(withoutTrailingBackslash(path))));
      if (parent.empty() || equalsIgnoringAsciiCase(parent, path)) break;
      path = parent;
    }
    std::string indent;
    for (const std::string& level : levels_) {
      add(indent + (level.size() <= 3 ? level : std::string(filePart(level))));
      indent += "  ";
    }
    const int open = static_cast<int>(levels_.size()) - 1;
    for (const std::string& sub : folderEntries(folder_, "*", true)) {
      add(indent + sub);
      levels_.push_back(withTrailingBackslash(folder_) + sub);
    }
    ::SendMessageW(window(), LB_SETCURSEL, static_cast<WPARAM>(open), 0);
  }

  void fillDrives() {
    ::SendMessageW(window(), CB_RESETCONTENT, 0, 0);
    drives_.clear();
    const DWORD mask = ::GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter) {
      if ((mask & (1U << letter)) == 0) continue;
      const std::string root = std::string(1, static_cast<char>('A' + letter)) + ":\\";
      wchar_t label[MAX_PATH + 1] = {};
      const UINT type = ::GetDriveTypeW(widen(root).c_str());
      std::string text = lowerAscii(root.substr(0, 2));
      if (type != DRIVE_REMOVABLE && type != DRIVE_CDROM &&
          ::GetVolumeInformationW(widen(root).c_str(), label, MAX_PATH, nullptr, nullptr, nullptr,
                                  nullptr, 0)) {
        const std::string name = narrow(label);
        if (!name.empty()) text += " [" + name + "]";
      }
      drives_.push_back(root);
      add(text);
    }
    selectDrive();
  }

  void selectDrive() {
    for (std::size_t i = 0; i < drives_.size(); ++i) {
      if (equalsIgnoringAsciiCase(drives_[i].substr(0, 2), folder_.substr(0, 2))) {
        ::SendMessageW(window(), CB_SETCURSEL, i, 0);
      }
    }
  }

  void openSelected() {
    const auto index = static_cast<int>(::SendMessageW(window(), LB_GETCURSEL, 0, 0));
    if (index < 0 || static_cast<std::size_t>(index) >= levels_.size()) return;
    const std::string target = levels_[static_cast<std::size_t>(index)];
    if (equalsIgnoringAsciiCase(target, folder_) || !folderExists(target)) return;
    folder_ = canonicalFolder(target);
    fill();
    follow();
    view_.report({name(), kind(), ControlEventKind::kChange});
  }

  // The linked controls show the same folder.
  void follow() {
    for (ViewControl* linked : {dirList_, fileList_}) {
      if (auto* folder = as<FolderControl>(linked)) folder->setFolder(folder_);
    }
  }

  std::string folder_;
  std::string mask_;
  std::vector<std::string> levels_;
  std::vector<std::string> drives_;
  ViewControl* dirList_ = nullptr;
  ViewControl* fileList_ = nullptr;
};

}  // namespace

std::unique_ptr<ViewControl> makeFileSystemControl(ViewContext& view, std::size_t index) {
  return std::make_unique<FileSystemControl>(view, index);
}

}  // namespace brennic::ui

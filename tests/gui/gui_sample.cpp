// The window the driver's own test drives: one dialog with a control of each
// kind the driver handles. Every notification the dialog gets is shown in
// its "LastEvent" text (and printed), so a test waits for the text an action
// must produce instead of guessing when it has arrived.
//
//   gui_sample        shows the dialog; ends when it is closed

#include <windows.h>
// The shell and the common controls build on the types of <windows.h>.
#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "ui/win32/control_name.h"

namespace {

enum ControlId : int {
  kGreetId = 100,
  kNextId,
  kAcceptId,
  kSmallId,
  kLargeId,
  kNameId,
  kNotesId,
  kItemsId,
  kSizesId,
  kProgressId,
  kFeaturesId,
  kFilesId,
  kPagesId,
  kAskId,
  kBrowseId,
  kLastEventId,
};

HWND gLastEvent = nullptr;

void report(const std::string& event) {
  ::SetWindowTextA(gLastEvent, event.c_str());
  std::printf("%s\n", event.c_str());
  std::fflush(stdout);
}

HWND add(HWND dialog, const char* className, const char* name, const char* text, DWORD style, int x,
         int y, int width, int height, int id) {
  HWND control = ::CreateWindowExA(
      className == std::string(WC_EDITA) ? WS_EX_CLIENTEDGE : 0, className, text,
      WS_CHILD | WS_VISIBLE | style, x, y, width, height, dialog,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleA(nullptr), nullptr);
  ::SendMessageA(control, WM_SETFONT, ::SendMessageA(dialog, WM_GETFONT, 0, 0), FALSE);
  ::SetPropA(control, brennic::ui::kControlNameProperty,
             reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(::GlobalAddAtomA(name))));
  return control;
}

HTREEITEM addTreeItem(HWND tree, HTREEITEM parent, const char* text) {
  TVINSERTSTRUCTA insert{};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT;
  insert.item.pszText = const_cast<char*>(text);
  return reinterpret_cast<HTREEITEM>(
      ::SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

void fillControls(HWND dialog) {
  add(dialog, WC_BUTTONA, "GreetButton", "Greet", BS_PUSHBUTTON | WS_TABSTOP, 10, 10, 90, 24,
      kGreetId);
  add(dialog, WC_BUTTONA, "NextButton", "&Next >", BS_PUSHBUTTON | WS_TABSTOP, 110, 10, 90, 24,
      kNextId);
  add(dialog, WC_BUTTONA, "AskButton", "Ask", BS_PUSHBUTTON | WS_TABSTOP, 210, 10, 90, 24, kAskId);
  add(dialog, WC_BUTTONA, "BrowseButton", "Browse...", BS_PUSHBUTTON | WS_TABSTOP, 310, 10, 90, 24,
      kBrowseId);
  add(dialog, WC_BUTTONA, "OkButton", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 410, 10, 80, 24, IDOK);
  add(dialog, WC_BUTTONA, "CancelButton", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 500, 10, 80, 24,
      IDCANCEL);
  add(dialog, WC_BUTTONA, "AcceptBox", "I &accept", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 44, 120, 20,
      kAcceptId);
  add(dialog, WC_BUTTONA, "RadioSmall", "Small", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 140,
      44, 80, 20, kSmallId);
  add(dialog, WC_BUTTONA, "RadioLarge", "Large", BS_AUTORADIOBUTTON, 230, 44, 80, 20, kLargeId);
  add(dialog, WC_EDITA, "NameEdit", "", ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, 10, 74, 200, 22,
      kNameId);
  std::string notes;
  for (int line = 1; line <= 40; ++line) notes += "line " + std::to_string(line) + "\r\n";
  add(dialog, WC_EDITA, "NotesEdit", notes.c_str(),
      ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP, 220, 74, 180, 80, kNotesId);
  HWND items = add(dialog, WC_LISTBOXA, "ItemList", "",
                   LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 10, 104, 200, 80, kItemsId);
  for (int item = 0; item < 30; ++item) {
    ::SendMessageA(items, LB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(("Item " + std::to_string(item)).c_str()));
  }
  HWND sizes = add(dialog, WC_COMBOBOXA, "SizeCombo", "",
                   CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 410, 74, 120, 120, kSizesId);
  for (const char* size : {"Compact", "Typical", "Complete"}) {
    ::SendMessageA(sizes, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(size));
  }
  ::SendMessageA(sizes, CB_SETCURSEL, 1, 0);
  HWND progress = add(dialog, PROGRESS_CLASSA, "Progress", "", 0, 410, 110, 170, 18, kProgressId);
  ::SendMessageA(progress, PBM_SETRANGE32, 0, 200);
  ::SendMessageA(progress, PBM_SETPOS, 42, 0);
  HWND tree = add(dialog, WC_TREEVIEWA, "FeatureTree", "",
                  TVS_CHECKBOXES | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                      TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                  10, 194, 200, 120, kFeaturesId);
  HTREEITEM program = addTreeItem(tree, TVI_ROOT, "Program");
  addTreeItem(tree, program, "Core");
  HTREEITEM extras = addTreeItem(tree, program, "Extras");
  addTreeItem(tree, extras, "Samples");
  addTreeItem(tree, extras, "Help");
  ::SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(program));
  HWND files =
      add(dialog, WC_LISTVIEWA, "FileList", "",
          LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 220, 164, 180, 150, kFilesId);
  ::SendMessageA(files, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
  const char* headers[] = {"File", "Size"};
  for (int column = 0; column < 2; ++column) {
    LVCOLUMNA header{};
    header.mask = LVCF_TEXT | LVCF_WIDTH;
    header.cx = 80;
    header.pszText = const_cast<char*>(headers[column]);
    ::SendMessageA(files, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column),
                   reinterpret_cast<LPARAM>(&header));
  }
  const char* rows[][2] = {{"readme.txt", "1 KB"}, {"app.exe", "2 MB"}, {"data.bin", "5 MB"}};
  for (int row = 0; row < 3; ++row) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = const_cast<char*>(rows[row][0]);
    ::SendMessageA(files, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    item.iSubItem = 1;
    item.pszText = const_cast<char*>(rows[row][1]);
    ::SendMessageA(files, LVM_SETITEMTEXTA, static_cast<WPARAM>(row),
                   reinterpret_cast<LPARAM>(&item));
  }
  HWND pages = add(dialog, WC_TABCONTROLA, "Pages", "", WS_TABSTOP, 410, 140, 170, 60, kPagesId);
  for (const char* page : {"General", "Advanced"}) {
    TCITEMA tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = const_cast<char*>(page);
    ::SendMessageA(pages, TCM_INSERTITEMA,
                   static_cast<WPARAM>(::SendMessageA(pages, TCM_GETITEMCOUNT, 0, 0)),
                   reinterpret_cast<LPARAM>(&tab));
  }
  gLastEvent = add(dialog, WC_STATICA, "LastEvent", "ready", SS_LEFT | SS_NOPREFIX, 10, 324, 570,
                   20, kLastEventId);
}

std::string controlText(HWND control) {
  char text[256] = {};
  ::GetWindowTextA(control, text, sizeof text);
  return text;
}

void browseForFolder(HWND dialog) {
  BROWSEINFOA info{};
  info.hwndOwner = dialog;
  info.lpszTitle = "Choose a folder";
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  LPITEMIDLIST chosen = ::SHBrowseForFolderA(&info);
  if (chosen == nullptr) {
    report("folder cancelled");
    return;
  }
  char path[MAX_PATH] = {};
  ::SHGetPathFromIDListA(chosen, path);
  ::CoTaskMemFree(chosen);
  report(std::string("folder ") + path);
}

void onCommand(HWND dialog, int id, int code, HWND control) {
  switch (id) {
    case IDOK:
      report("ok pressed");
      return;
    case IDCANCEL:
      report("cancel pressed");
      return;
    case kAskId:
      if (code == BN_CLICKED) {
        const int answer =
            ::MessageBoxA(dialog, "Shall we go on?", "Sample question", MB_YESNO | MB_ICONQUESTION);
        report("answer " + std::to_string(answer));
      }
      return;
    case kBrowseId:
      if (code == BN_CLICKED) browseForFolder(dialog);
      return;
    case kNameId:
    case kNotesId:
      if (code == EN_CHANGE) report("changed " + controlText(control));
      return;
    case kItemsId:
      if (code == LBN_SELCHANGE) {
        report("selected item " + std::to_string(::SendMessageA(control, LB_GETCURSEL, 0, 0)));
      }
      return;
    case kSizesId:
      if (code == CBN_SELCHANGE) {
        report("selected size " + std::to_string(::SendMessageA(control, CB_GETCURSEL, 0, 0)));
      }
      return;
    default:
      if (code == BN_CLICKED) {
        const LRESULT check = ::SendMessageA(control, BM_GETCHECK, 0, 0);
        report("clicked " + controlText(control) + " " + std::to_string(check));
      }
  }
}

void onNotify(const NMHDR& header) {
  if (header.code == TVN_SELCHANGEDA || header.code == TVN_SELCHANGEDW) {
    report("selected tree item");
  } else if (header.code == LVN_ITEMCHANGED) {
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    if ((change.uNewState & LVIS_SELECTED) != 0 && (change.uOldState & LVIS_SELECTED) == 0) {
      report("selected file " + std::to_string(change.iItem));
    }
  } else if (header.code == TCN_SELCHANGE) {
    report("selected page " + std::to_string(::SendMessageA(header.hwndFrom, TCM_GETCURSEL, 0, 0)));
  }
}

INT_PTR CALLBACK dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      fillControls(dialog);
      return TRUE;
    case WM_COMMAND:
      onCommand(dialog, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return TRUE;
    case WM_NOTIFY:
      onNotify(*reinterpret_cast<const NMHDR*>(lParam));
      return TRUE;
    case WM_CLOSE:
      ::DestroyWindow(dialog);
      return TRUE;
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return TRUE;
    default:
      return FALSE;
  }
}

// An empty dialog template: the controls come in WM_INITDIALOG.
struct DialogTemplate {
  DLGTEMPLATE header;
  WORD menu, windowClass, title[14], pointSize, font[14];
};

}  // namespace

int main() {
  ::CoInitialize(nullptr);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
  DialogTemplate dialog{};
  dialog.header.style =
      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_SETFONT | DS_MODALFRAME;
  dialog.header.cx = 400;
  dialog.header.cy = 230;
  dialog.header.x = 10;
  dialog.header.y = 10;
  const wchar_t title[] = L"Driver sample";
  const wchar_t font[] = L"MS Shell Dlg";
  std::copy(std::begin(title), std::end(title), dialog.title);
  std::copy(std::begin(font), std::end(font), dialog.font);
  dialog.pointSize = 8;
  HWND window = ::CreateDialogIndirectParamA(::GetModuleHandleA(nullptr), &dialog.header, nullptr,
                                             dialogProc, 0);
  if (window == nullptr) return 1;
  MSG message;
  while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (!::IsDialogMessageA(window, &message)) {
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
  }
  ::CoUninitialize();
  return 0;
}

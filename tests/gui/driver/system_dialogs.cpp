#include "tests/gui/driver/system_dialogs.h"

#include <windows.h>
// The shell and the common controls build on the types of <windows.h>.
#include <commctrl.h>
#include <shlobj.h>

#include "tests/gui/driver/common_controls.h"
#include "tests/gui/driver/driver_error.h"
#include "tests/gui/driver/output.h"
#include "tests/gui/driver/remote_buffer.h"
#include "tests/gui/driver/text.h"
#include "tests/gui/driver/waiting.h"
#include "tests/gui/driver/window_search.h"

namespace brennic::gui {
namespace {

constexpr int kMessageTextId = 0xFFFF;
constexpr wchar_t kDialogClass[] = L"#32770";

struct NamedButton {
  const wchar_t* name;
  int id;
};

constexpr NamedButton kButtonIds[] = {
    {L"ok", IDOK},
    {L"cancel", IDCANCEL},
    {L"abort", IDABORT},
    {L"retry", IDRETRY},
    {L"ignore", IDIGNORE},
    {L"yes", IDYES},
    {L"no", IDNO},
    {L"close", IDCLOSE},
    {L"help", IDHELP},
    {L"tryagain", IDTRYAGAIN},
    {L"continue", IDCONTINUE},
};

// The first visible dialog of the request's selector that holds a control
// named by |inner|.
HWND waitForDialog(const Request& request, const ControlSelector& inner, const char* what,
                   const Deadline& deadline) {
  Request dialog = request;
  if (!dialog.window.className) dialog.window.className = kDialogClass;
  dialog.control = inner;
  const std::optional<Target> target = waitFor(deadline, [&] { return findTarget(dialog); });
  if (!target) {
    throw DriverError(kExitTimeout, std::string("timed out after ") +
                                        std::to_string(deadline.totalMs()) + " ms: no " + what +
                                        " (" + describeSelectors(dialog) + ")");
  }
  return target->top;
}

HWND findButton(HWND dialog, const std::wstring& button) {
  ControlSelector selector;
  long long number = 0;
  if (parseNumber(button, number)) {
    selector.id = static_cast<int>(number);
  } else {
    for (const NamedButton& named : kButtonIds) {
      if (::_wcsicmp(named.name, button.c_str()) == 0) selector.id = named.id;
    }
    if (!selector.id) selector.text = button;
  }
  HWND found = findControl(dialog, selector);
  if (found == nullptr) {
    throw DriverError(kExitFailed, "no button " + toUtf8(button) + " in " + describeWindow(dialog));
  }
  return found;
}

void pressAndWaitGone(HWND dialog, HWND button, const Deadline& deadline) {
  ::PostMessageW(button, BM_CLICK, 0, 0);
  if (!waitFor(deadline, [&] { return !::IsWindow(dialog) || !::IsWindowVisible(dialog); })) {
    throw DriverError(kExitTimeout, "the box stayed open: " + describeWindow(dialog));
  }
}

}  // namespace

void answerMessageBox(const Request& request, const std::wstring& button,
                      const Deadline& deadline) {
  ControlSelector text;
  text.id = kMessageTextId;
  const HWND box = waitForDialog(request, text, "message box", deadline);
  const HWND pressed = findButton(box, button);
  printLine("message " + toUtf8(windowText(box)) + "|" +
            toUtf8(windowText(findControl(box, text))));
  pressAndWaitGone(box, pressed, deadline);
}

void answerFolderBrowser(const Request& request, const std::wstring* path,
                         const Deadline& deadline) {
  ControlSelector tree;
  tree.className = WC_TREEVIEWW;
  const HWND browser = waitForDialog(request, tree, "folder browser", deadline);
  if (path == nullptr) {
    pressAndWaitGone(browser, findButton(browser, L"cancel"), deadline);
    return;
  }
  const std::size_t bytes = (path->size() + 1) * sizeof(wchar_t);
  RemoteBuffer buffer(browser, bytes);
  buffer.write(path->c_str(), bytes);
  // A browser that is still filling its tree may take the selection and then
  // select its root: the path is set again until its folder is the one
  // selected.
  std::wstring folder = *path;
  while (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  folder.erase(0, folder.find_last_of(L'\\') + 1);
  std::wstring selected;
  const bool taken = waitFor(deadline, [&] {
    sendTo(browser, BFFM_SETSELECTIONW, TRUE, buffer.address());
    for (const TreeItem& item : treeItems(findControl(browser, tree))) {
      if (item.selected) selected = item.text;
    }
    return ::_wcsicmp(selected.c_str(), folder.c_str()) == 0;
  });
  printLine("selected " + toUtf8(selected));
  if (!taken) {
    throw DriverError(kExitFailed, "the folder browser did not select " + toUtf8(*path) +
                                       " (selected: " + toUtf8(selected) + ")");
  }
  pressAndWaitGone(browser, findButton(browser, L"ok"), deadline);
}

}  // namespace brennic::gui

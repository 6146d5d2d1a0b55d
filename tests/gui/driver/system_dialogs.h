#pragma once
// Answering the system's own boxes: message boxes and the folder browser.
// Both are dialogs of class "#32770"; a message box has its text in the
// control with id 0xFFFF, a folder browser holds a tree view.

#include <string>

#include "tests/gui/driver/request.h"
#include "tests/gui/driver/waiting.h"

namespace brennic::gui {

// Waits for a message box (narrowed by the request's window selector),
// prints "message <caption>|<text>", presses |button| (an id: a number or
// ok, cancel, abort, retry, ignore, yes, no, close, help, tryagain,
// continue; or the button's text) and waits until the box is gone.
void answerMessageBox(const Request& request, const std::wstring& button, const Deadline& deadline);

// Waits for a folder browser; with a |path| selects it and presses OK,
// without one presses Cancel; then waits until the browser is gone. Prints
// "selected <tree item text>" after selecting.
void answerFolderBrowser(const Request& request, const std::wstring* path,
                         const Deadline& deadline);

}  // namespace brennic::gui

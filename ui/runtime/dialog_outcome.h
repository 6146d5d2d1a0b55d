// What a dialog's display gives the script: the text its result variable
// gets for each result code, and the target folder that a folder choice
// makes of the one the dialog was shown with.
#pragma once

#include <string>
#include <string_view>

#include "script/handler_context.h"

namespace brennic::ui {

// "NEXT", "BACK", "CANCEL", "NOTMODAL", or for a named result the name of the
// control that closed the dialog, upper-cased; empty for the other codes.
std::string DialogResultText(DialogResult result, std::string_view resultName);

// SetTargetFolder: the folder every target edit shows after the user chose
// `chosen`. `target` is the target folder as the dialog was shown with it
// (empty when TARGETDIR was undefined), `tail` its part below its deepest
// existing folder. A target that already lies in the chosen folder stays;
// otherwise the chosen folder keeps the tail, so choosing another drive keeps
// the product's sub-folders that do not exist yet. An empty choice gives an
// empty folder.
std::string ChosenTargetFolder(std::string_view target, std::string_view tail,
                               std::string_view chosen);

}  // namespace brennic::ui

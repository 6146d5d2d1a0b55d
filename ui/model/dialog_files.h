// A wizard dialog's two files, the definition (N.dfm, either storage form)
// and its rule file (N.dfm.vekf), read into the form model and its rules.
// Start-up reads them for every dialog before the script runs; the dialog
// runtime gives each its live surface.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/model/dialog_form.h"
#include "ui/model/dialog_rules.h"

namespace brennic::ui {

inline constexpr char kDialogDefinitionExtension[] = ".dfm";
inline constexpr char kDialogRuleFileExtension[] = ".vekf";

struct DialogFiles {
  std::unique_ptr<DialogForm> form;
  std::vector<DialogRule> rules;
};

// Reads the definition at `definitionPath` and the rule file beside it
// (definitionPath + ".vekf"), which may be empty but must exist. A file that
// cannot be read or does not make a dialog throws DialogFormatError naming
// the file and the reason.
DialogFiles readDialogFiles(const std::string& definitionPath);

}  // namespace brennic::ui

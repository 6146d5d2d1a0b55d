#include "ui/model/dialog_files.h"

namespace brennic::ui {

DialogFiles readDialogFiles(const std::string& definitionPath) {
  DialogFiles files;
  files.form = std::make_unique<DialogForm>(DialogForm::load(definitionPath));
  files.rules = parseRules(readRuleFile(definitionPath + kDialogRuleFileExtension));
  return files;
}

}  // namespace brennic::ui

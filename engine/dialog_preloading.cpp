#include "engine/dialog_preloading.h"

#include "script/path_text.h"

namespace brennic {

void DialogPreloads::setSupportFolder(const std::string& supportFolder) {
  supportFolder_ = withTrailingBackslash(supportFolder);
  dialogs_.clear();
}

void DialogPreloads::preload(const std::string& key, const std::string& dialogName) {
  dialogs_.push_back(
      {key, ui::readDialogFiles(supportFolder_ + dialogName + ui::kDialogDefinitionExtension)});
}

}  // namespace brennic

#pragma once
// Start-up's dialog preloader: reads the definition and rule file of each
// enabled "Display Dialog" line from the support folder, in script order, so
// that a dialog that cannot be read ends the run before the script starts.
// The read dialogs stay here, under their line's key, for the run's dialog
// runtime.

#include <string>
#include <vector>

#include "engine/startup.h"
#include "ui/model/dialog_files.h"

namespace brennic {

struct PreloadedDialog {
  std::string key;  // the decimal index of the "Display Dialog" line
  ui::DialogFiles files;
};

class DialogPreloads final : public DialogPreloader {
 public:
  void setSupportFolder(const std::string& supportFolder) override;
  // Reads support folder + `dialogName` + ".dfm" and its rule file; throws
  // ui::DialogFormatError naming the file and the reason.
  void preload(const std::string& key, const std::string& dialogName) override;

  // Hands the read dialogs over to the run's dialog runtime, once.
  [[nodiscard]] std::vector<PreloadedDialog> takeDialogs() { return std::move(dialogs_); }

 private:
  std::string supportFolder_;  // with a trailing backslash
  std::vector<PreloadedDialog> dialogs_;
};

}  // namespace brennic

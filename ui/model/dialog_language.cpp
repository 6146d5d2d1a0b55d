#include "ui/model/dialog_language.h"

#include "localization/translation_tables.h"

namespace brennic::ui {
namespace {

class ProcessDialogLanguage final : public DialogLanguage {
 public:
  std::string current() const override { return processLanguageState().currentLanguage(); }
  std::optional<std::string> translate(std::string_view owner,
                                       std::string_view key) const override {
    return TranslateDialogText(owner, key);
  }
};

}  // namespace

const DialogLanguage& processDialogLanguage() {
  static const ProcessDialogLanguage language;
  return language;
}

}  // namespace brennic::ui

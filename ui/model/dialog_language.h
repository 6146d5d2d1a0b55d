// What the dialogs need to know about the translation language: which one is
// current, and the translated text of a dialog's control.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brennic::ui {

class DialogLanguage {
 public:
  virtual ~DialogLanguage() = default;
  // The current language's name; empty while no language is current.
  virtual std::string current() const = 0;
  // TranslateDialogText: the translation of a control's text keyed by the
  // dialog (its definition file name) and the control's name.
  virtual std::optional<std::string> translate(std::string_view owner,
                                               std::string_view key) const = 0;
};

// The language state of the process (localization/translation_tables.h).
const DialogLanguage& processDialogLanguage();

}  // namespace brennic::ui

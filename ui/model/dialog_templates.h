// Text templates of dialog controls and the text refresh built on them.
//
// A control's designed text is taken once, at its first refresh, as its
// template; every later refresh shows the template again with the variables
// of that moment expanded, so "$TITLE$" in a caption follows TITLE. The
// store is keyed by owner + "." + key (the dialog's definition file name and
// the control's name; the form's own caption uses the file name as key too),
// compared without regard to letter case.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/model/dialog_language.h"

namespace brennic {
class TVariableManager;
}

namespace brennic::ui {

class DialogTemplates {
 public:
  // Stores a template only when the key has none. While a language is
  // current, the stored template is the control's translation instead of
  // `text`; when the tables hold none, `text` is stored.
  void RememberText(std::string_view owner, std::string_view key, std::string_view text,
                    const DialogLanguage& language);
  // The stored template, or an empty text.
  std::string RecallText(std::string_view owner, std::string_view key) const;
  bool contains(std::string_view owner, std::string_view key) const;
  void clear() { templates_.clear(); }

 private:
  static std::string keyOf(std::string_view owner, std::string_view key);

  std::unordered_map<std::string, std::string> templates_;
};

// The text a control shows before expansion: its template is remembered
// from `currentText`, then, while a language is current, the control's
// translation, or the template when there is none.
std::string DesignedText(DialogTemplates& templates, const DialogLanguage& language,
                         std::string_view owner, std::string_view key,
                         std::string_view currentText);

// The text refresh of captions and texts: the designed text with the
// variables expanded.
std::string RefreshText(DialogTemplates& templates, const DialogLanguage& language,
                        const TVariableManager& variables, std::string_view owner,
                        std::string_view key, std::string_view currentText);

// The text refresh of list kinds: the item list is one text (an item per
// line); after the refresh, items that are empty are removed.
std::vector<std::string> RefreshItems(DialogTemplates& templates, const DialogLanguage& language,
                                      const TVariableManager& variables, std::string_view owner,
                                      std::string_view key,
                                      const std::vector<std::string>& currentItems);

}  // namespace brennic::ui

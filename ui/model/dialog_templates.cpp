#include "ui/model/dialog_templates.h"

#include "script/text_case.h"
#include "script/variable_store.h"
#include "ui/model/dialog_binding.h"
#include "ui/model/property_text.h"

namespace brennic::ui {

std::string DialogTemplates::keyOf(std::string_view owner, std::string_view key) {
  return upperAscii(std::string(owner) + "." + std::string(key));
}

void DialogTemplates::RememberText(std::string_view owner, std::string_view key,
                                   std::string_view text, const DialogLanguage& language) {
  const std::string stored = keyOf(owner, key);
  if (templates_.contains(stored)) return;
  std::optional<std::string> translated;
  if (!language.current().empty()) translated = language.translate(owner, key);
  templates_.emplace(stored, translated ? std::move(*translated) : std::string(text));
}

std::string DialogTemplates::RecallText(std::string_view owner, std::string_view key) const {
  const auto found = templates_.find(keyOf(owner, key));
  return found == templates_.end() ? std::string() : found->second;
}

bool DialogTemplates::contains(std::string_view owner, std::string_view key) const {
  return templates_.contains(keyOf(owner, key));
}

std::string DesignedText(DialogTemplates& templates, const DialogLanguage& language,
                         std::string_view owner, std::string_view key,
                         std::string_view currentText) {
  templates.RememberText(owner, key, currentText, language);
  if (!language.current().empty()) {
    if (std::optional<std::string> translated = language.translate(owner, key)) {
      return *translated;
    }
  }
  return templates.RecallText(owner, key);
}

std::string RefreshText(DialogTemplates& templates, const DialogLanguage& language,
                        const TVariableManager& variables, std::string_view owner,
                        std::string_view key, std::string_view currentText) {
  return variables.Expand(DesignedText(templates, language, owner, key, currentText));
}

std::vector<std::string> RefreshItems(DialogTemplates& templates, const DialogLanguage& language,
                                      const TVariableManager& variables, std::string_view owner,
                                      std::string_view key,
                                      const std::vector<std::string>& currentItems) {
  return WithoutEmptyItems(
      splitLines(RefreshText(templates, language, variables, owner, key, joinLines(currentItems))));
}

}  // namespace brennic::ui

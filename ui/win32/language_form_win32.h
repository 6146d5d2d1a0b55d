// The language selection form (`TSetLanguage`): a small dialog-bordered
// window centred on the screen with a question icon, the question (message
// 91), a drop-down list of the languages and OK and Cancel buttons (messages
// 81, 82), captioned with message 90. It speaks the engine's message table
// as loaded at start-up. Its controls carry the names tests find them by
// (Label1, Image1, LangCombo, BitBtn1, BitBtn2).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "localization/language_choice.h"

namespace brennic::ui {

class Win32LanguagePrompt final : public LanguagePrompt {
 public:
  // Shows the form modally on the calling thread, serving its messages, and
  // returns the chosen position; nothing for Cancel, Escape or the close box.
  std::optional<std::size_t> ask(const std::vector<std::string>& languages,
                                 std::size_t preselected) override;
};

}  // namespace brennic::ui

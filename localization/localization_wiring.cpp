#include "localization/localization_wiring.h"

#include "localization/message_table.h"
#include "localization/script_localization.h"
#include "localization/wizard_caption.h"
#include "script/dispatch_table.h"
#include "script/interpreter.h"

namespace brennic {

void wireLocalization(DispatchTable& table, InterpreterServices& services,
                      TVariableManager& variables, const CompiledScript& script) {
  table.add(localizationCommands());
  services.messageText = [](int number) { return messageText(number); };
  services.wizardCaption = [] { return WizardCaption(); };
  services.checkLanguageChange = [&variables, &script] { CheckLanguageChange(variables, script); };
  services.translate = [&script](std::size_t line, std::string_view text, int slot) {
    return TranslateLineText(script, line, text, slot);
  };
}

}  // namespace brennic

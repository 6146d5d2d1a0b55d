#include "localization/script_localization.h"

#include "localization/message_table.h"
#include "localization/translation_tables.h"
#include "script/compiled_script.h"
#include "script/handler_context.h"
#include "script/text_case.h"
#include "script/variable_manager.h"
#include "script/variable_store.h"

namespace brennic {
namespace {

constexpr std::string_view kLanguageVariable = "LANGUAGE";
constexpr std::string_view kSupportFolderVariable = "SUPPORTDIR";
constexpr std::string_view kLocalizationVariableCommand = "Localization Variable";
constexpr std::string_view kLanguageCheckContext = "Language Change";

}  // namespace

void CheckLanguageChange(TVariableManager& variables, const CompiledScript& script) {
  LanguageState& state = processLanguageState();
  LanguageCheckInput input{GetVariable(variables, kLanguageVariable), {}, {}};
  // Most lines change nothing: read the folder and title only for a load.
  if (!input.languageVariable.empty() && input.languageVariable != state.lastLoadedLanguage()) {
    input.supportFolder = GetVariable(variables, kSupportFolderVariable);
    input.productTitle = script.sections().title;
  }
  const std::string language = state.check(input, processMessageTable(), systemLocale());
  DefineVariable(variables, kLanguageVariable, language, kLanguageCheckContext);
}

bool TranslationActive() { return !processLanguageState().currentLanguage().empty(); }

std::string TranslateCommandText(const CompiledScript& script, std::string_view text,
                                 std::string_view key, int slot) {
  return TranslateCommandText(
      processLanguageState().tables(), text, key, slot,
      [&script](std::string_view raw) { return script.substituteCompilerVariables(raw); });
}

std::string TranslateLineText(const CompiledScript& script, std::size_t line, std::string_view text,
                              int slot) {
  if (!TranslationActive()) return std::string(text);
  return TranslateCommandText(script, text, script.identifier(line), slot);
}

// Parameters: 1 the variable, "$NAME$" or NAME; 2 its value, expanded, then
// translated and expanded again. Writes: the variable.
void LocalizationVariableCommand(const CompiledScript& script, TVariableManager& variables,
                                 std::size_t line) {
  const std::string name = referencedName(script.parameter(line, 1));

  const std::string context = actionContext(kLocalizationVariableCommand);
  if (!VariableExists(variables, name)) {
    DefineVariable(variables, upperAscii(name), "", context);
  }
  std::string value = variables.Expand(script.parameter(line, 2));
  if (TranslationActive()) {
    value = variables.Expand(TranslateCommandText(script, value, LocalizationVariableKey(name), 1));
  }
  SetVariable(variables, name, value, context);
}

namespace {

void localizationVariable(HandlerContext& context) {
  LocalizationVariableCommand(context.script(), context.variables(), context.lineIndex());
}

constexpr CommandEntry kCommands[] = {
    {kLocalizationVariableCommand, localizationVariable},
};

}  // namespace

std::span<const CommandEntry> localizationCommands() { return kCommands; }

}  // namespace brennic

#include "system/system_text_commands.h"

#include <array>

#include "script/handler_context.h"
#include "script/path_text.h"
#include "script/text_case.h"
#include "script/variable_manager.h"
#include "system/system_text.h"

namespace brennic {
namespace {

// Result writing that creates the variable under its upper-cased name.
void defineResult(const HandlerContext& context, std::string_view name, std::string_view value) {
  DefineVariable(context.variables(), toUpperSystem(name), value,
                 actionContext(context.commandName()));
}

// 1 variable name (raw), 2 short form (flag). Writes the variable.
void convertPathCommand(HandlerContext& context) {
  const std::string name = context.parameter(1);
  std::string value =
      collapseDoubledBackslashes(context.expand(GetVariable(context.variables(), name)));
  if (IsTrue(context.parameter(2))) {
    value = shortPathForm(value);
  } else {
    std::erase(value, '"');
    value = longPathForm(withoutTrailingBackslash(value));
  }
  SetVariable(context.variables(), name, value, actionContext(context.commandName()));
}

// 1 environment variable name (expanded; empty: the whole environment joined
// by "$NEWLINE$"), 2 result name (raw or "$NAME$").
void getEnvironmentCommand(HandlerContext& context) {
  const std::string name = context.expandedParameter(1);
  const std::string value = name.empty() ? environmentEntries() : expandEnvironmentName(name);
  defineResult(context, referencedName(context.parameter(2)), value);
}

// 1 result name (raw or "$NAME$"): full path of a new empty file in TEMPDIR,
// empty when none can be created.
void getTemporaryFileCommand(HandlerContext& context) {
  const std::string folder = GetVariable(context.variables(), "TEMPDIR");
  defineResult(context, referencedName(context.parameter(1)), createTemporaryFile(folder));
}

constexpr CommandFlag kViews = CommandFlag::kUses64BitView;

constexpr std::array kCommands = {
    CommandEntry{"Convert Path", convertPathCommand, kViews},
    CommandEntry{"Get Environment", getEnvironmentCommand, kViews},
    CommandEntry{"Get Temporary File", getTemporaryFileCommand, kViews},
};

}  // namespace

std::span<const CommandEntry> systemTextCommands() { return kCommands; }

}  // namespace brennic

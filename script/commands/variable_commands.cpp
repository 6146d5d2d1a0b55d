#include "script/commands/variable_commands.h"

#include <array>

#include "script/commands/mathematics.h"
#include "script/commands/remembered_variables.h"
#include "script/commands/text_functions.h"
#include "script/expression.h"
#include "script/handler_context.h"
#include "script/integer_text.h"
#include "script/path_text.h"
#include "script/progress_dialogs.h"
#include "script/run_context.h"
#include "script/text_case.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

constexpr std::string_view kRememberMarker = "$ZETH$ZETH$";

// Result writing that creates the variable under its upper-cased name.
void defineResult(const HandlerContext& context, std::string_view name, std::string_view value) {
  DefineVariable(context.variables(), toUpperSystem(name), value,
                 actionContext(context.commandName()));
}

void setVariable(const HandlerContext& context, std::string_view name, std::string_view value) {
  SetVariable(context.variables(), name, value, actionContext(context.commandName()));
}

// A variable's value expanded, with doubled backslashes folded.
std::string normalisedVariable(const HandlerContext& context, std::string_view name) {
  return collapseDoubledBackslashes(context.expand(GetVariable(context.variables(), name)));
}

std::string normalisedParameter(const HandlerContext& context, int k) {
  return collapseDoubledBackslashes(context.expandedParameter(k));
}

bool flagParameter(const HandlerContext& context, int k) { return IsTrue(context.parameter(k)); }

// A script that drives a progress page sets PROGRESS and PROGRESSTEXT: the
// current dialog shows them at once, as it shows a worker's progress.
void showScriptProgress(const HandlerContext& context) {
  const std::int32_t position = requireInteger32(GetVariable(context.variables(), "PROGRESS"));
  const std::string text = GetVariable(context.variables(), "PROGRESSTEXT");
  const WorkerActiveScope active(context.run().state<ProgressState>());
  context.run().state<ProgressDialogsLink>().dialogs->updateProgressDialog(text, false, 0, 100,
                                                                           position);
}

// 1 target name (raw, "$NAME$" allowed, optional "$ZETH$ZETH$" + "TRUE" to
// remember it), 2 value (expanded, translated slot 1). Writes the target.
void setVariableCommand(HandlerContext& context) {
  std::string value = context.expandedParameter(2);
  if (!GetVariable(context.variables(), "LANGUAGE").empty()) {
    value = context.expand(context.translate(value, 1));
  }

  std::string name = context.parameter(1);
  bool remembered = false;
  if (const std::size_t marker = name.find(kRememberMarker); marker != std::string::npos) {
    remembered = name.substr(marker + kRememberMarker.size()) == "TRUE";
    name.resize(marker);
  }
  name = referencedName(name);

  context.setResult(name, value);
  if (remembered) context.run().state<RememberedVariables>().add(name);

  if (equalsIgnoringAsciiCase(name, "PROGRESS") || equalsIgnoringAsciiCase(name, "PROGRESSTEXT")) {
    showScriptProgress(context);
  }
}

// 1 source, 2 delimiter or count (both expanded, normalised), 3 left result,
// 4 right result (raw names, empty: not written), 5 mode (integer), 6 trim,
// 7 ignore case (flags).
void parseStringCommand(HandlerContext& context) {
  const std::string source = normalisedParameter(context, 1);
  const std::string delimiter = normalisedParameter(context, 2);
  const std::int32_t mode = context.integerParameter(5);
  const ParseStringResult result =
      parseString(source, delimiter, mode, flagParameter(context, 6), flagParameter(context, 7));
  if (const std::string left = context.parameter(3); !left.empty()) {
    defineResult(context, left, result.left);
  }
  if (const std::string right = context.parameter(4); !right.empty()) {
    defineResult(context, right, result.right);
  }
}

// 1 variable (raw name or "$NAME$"), 2 search, 3 replacement (expanded, line
// breaks matched as "$NEWLINE$"), 4 ignore case, 5 replace all. Writes the
// variable.
void replaceStringCommand(HandlerContext& context) {
  const std::string name = referencedName(context.parameter(1));
  const std::string search = LineBreaksToToken(context.expandedParameter(2));
  const std::string replacement = LineBreaksToToken(context.expandedParameter(3));
  const std::string source = GetVariable(context.variables(), name);
  defineResult(context, name,
               replaceText(source, search, replacement, flagParameter(context, 4),
                           flagParameter(context, 5)));
}

// 1 variable name (raw), 2 upper case (flag). Writes the variable.
void convertCaseCommand(HandlerContext& context) {
  const std::string name = context.parameter(1);
  const std::string value = normalisedVariable(context, name);
  setVariable(context, name,
              flagParameter(context, 2) ? toUpperSystem(value) : toLowerSystem(value));
}

// 1 variable name (raw), 2 part code (integer). Writes the variable.
void extractPathCommand(HandlerContext& context) {
  const std::string name = context.parameter(1);
  const std::string value = normalisedVariable(context, name);
  setVariable(context, name, extractPath(value, context.integerParameter(2)));
}

// 1 operand A, 2 operand B (expanded), 3 operation code (raw), 4 result name
// (raw; empty: nothing written). A failed operation writes the empty text.
void mathematicsCommand(HandlerContext& context) {
  const std::string resultName = context.parameter(4);
  if (!resultName.empty() && !VariableExists(context.variables(), resultName)) {
    defineResult(context, resultName, "");
  }
  const std::optional<std::string> result =
      computeMathematics(context.expandedParameter(1), context.expandedParameter(2),
                         context.parameter(3), context.run().state<RandomGeneratorState>());
  if (!resultName.empty()) setVariable(context, resultName, result.value_or(""));
}

// 1 expression (quoted expansion), 2 result name (raw): "TRUE", "FALSE",
// "ERROR" or empty.
void evaluateExpressionCommand(HandlerContext& context) {
  const std::string expression = context.variables().ExpandQuoted(context.parameter(1));
  context.setResult(context.parameter(2), EvaluateExpression(expression));
}

void terminateInstallCommand(HandlerContext& context) {
  context.control().terminateScript(std::nullopt);
}

// 1 exit code (expanded; not an integer: 0).
void terminateWithExitCodeCommand(HandlerContext& context) {
  const auto code = parseInteger32(context.expandedParameter(1));
  context.control().terminateScript(code.value_or(0));
}

constexpr std::array kCommands = {
    CommandEntry{"Set Variable", setVariableCommand},
    CommandEntry{"Parse String", parseStringCommand},
    CommandEntry{"Replace String", replaceStringCommand},
    CommandEntry{"Convert Case", convertCaseCommand},
    CommandEntry{"Extract Path", extractPathCommand},
    CommandEntry{"Mathematics", mathematicsCommand},
    CommandEntry{"Evaluate Expression", evaluateExpressionCommand},
    CommandEntry{"Terminate Install", terminateInstallCommand},
    CommandEntry{"Terminate with Exit Code", terminateWithExitCodeCommand},
};

}  // namespace

std::span<const CommandEntry> variableCommands() { return kCommands; }

}  // namespace brennic

#include "ui/runtime/dialog_commands.h"

#include "script/handler_context.h"
#include "script/interpreter.h"
#include "script/run_context.h"
#include "script/variable_manager.h"
#include "ui/runtime/dialog_runtime.h"

namespace brennic::ui {
namespace {

DialogRuntime& runtimeOf(const HandlerContext& context) {
  if (DialogRuntime* runtime = context.run().find<DialogRuntime>()) return *runtime;
  throw ScriptRuntimeError("The wizard dialogs are not available in this run");
}

// Display Dialog: 1 dialog name (loaded at start-up under this line's
// index), 2 result variable, 3 modal flag, 4 skip variable (bare or
// "$NAME$"), 5 not read, 6 skip value. The dialog is skipped when the truth of
// the skip variable equals the truth of parameter 6. Writes "NEXT", "BACK",
// "CANCEL", "NOTMODAL" or a named control's name into 2, and WINDOWHANDLE;
// inside a wizard loop the result steers the loop.
void displayDialog(HandlerContext& context) {
  DialogRuntime& runtime = runtimeOf(context);
  const std::string skipVariable = context.parameter(4);
  if (!skipVariable.empty()) {
    const bool skipValue = IsTrue(GetVariable(context.variables(), referencedName(skipVariable)));
    if (skipValue == IsTrue(context.parameter(6))) return;
  }
  const DialogRuntime::Displayed displayed =
      runtime.DisplayDialog(std::to_string(context.lineIndex()), IsTrue(context.parameter(3)),
                            context.control().wizardActive());
  context.setResult(context.parameter(2), displayed.text);
  context.control().reportDialogResult(displayed.result);
}

// Hide Dialog: no parameters. Takes the non-modal dialog down; WINDOWHANDLE 0.
void hideDialog(HandlerContext& context) { runtimeOf(context).HideDialogCommand(); }

constexpr CommandEntry kDialogCommands[] = {
    {"Display Dialog", displayDialog},
    {"Hide Dialog", hideDialog},
};

}  // namespace

std::span<const CommandEntry> dialogCommands() { return kDialogCommands; }

void wireDialogCommands(DispatchTable& table, InterpreterServices& services) {
  table.add(dialogCommands());
  services.exitScriptSteps.emplace_back([](RunContext& run) {
    if (DialogRuntime* runtime = run.find<DialogRuntime>()) runtime->FreeDialogs();
  });
}

}  // namespace brennic::ui

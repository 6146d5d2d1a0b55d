// The dialog commands of the script ("Display Dialog", "Hide Dialog") and the
// dialogs' part of the exit script, wired into a run in one call.
#pragma once

#include <span>

#include "script/dispatch_table.h"

namespace brennic {
struct InterpreterServices;
}

namespace brennic::ui {

std::span<const CommandEntry> dialogCommands();

// Adds the commands and the exit-script step that frees the dialogs. The run
// holds its DialogRuntime (run.emplace<DialogRuntime>); a run without one
// fails each dialog command with a runtime error.
void wireDialogCommands(DispatchTable& table, InterpreterServices& services);

}  // namespace brennic::ui

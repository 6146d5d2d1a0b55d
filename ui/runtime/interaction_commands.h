// The commands that talk to the user outside the wizard pages: "MessageBox",
// "MessageBalloon" and "System Tray", and the exit-script step that hides the
// notification-area icon, wired into a run in one call. They reach the system
// through the run's InteractionLink (ui/runtime/interaction_platform.h) and share the
// tray state with the dialogs (ui/runtime/wizard_window_state.h).
#pragma once

#include <span>

#include "script/dispatch_table.h"

namespace brennic {
struct InterpreterServices;
}

namespace brennic::ui {

std::span<const CommandEntry> interactionCommands();

void wireInteractionCommands(DispatchTable& table, InterpreterServices& services);

}  // namespace brennic::ui

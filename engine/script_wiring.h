#pragma once
// Joins the interpreter to start-up: the command groups, the window host, the
// predefined variables and the hooks of the other subsystems.

#include "engine/startup.h"

namespace brennic {

class DialogPreloads;

// The runner gives the run's dialog runtime the dialogs `dialogs` read at
// start-up; both must outlive it.
[[nodiscard]] ScriptRunner makeScriptRunner(TraceLog& log, DialogPreloads& dialogs);

}  // namespace brennic

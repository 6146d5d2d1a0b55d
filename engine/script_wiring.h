#pragma once
// Joins the interpreter to start-up: the command groups, the window host, the
// predefined variables and the hooks of the other subsystems.

#include "engine/startup.h"

namespace brennic {

[[nodiscard]] ScriptRunner makeScriptRunner(TraceLog& log);

}  // namespace brennic

#pragma once
// The variable and text commands of the language itself: Set Variable, Parse
// String, Replace String, Convert Case, Extract Path, Mathematics, Evaluate
// Expression, Terminate Install and Terminate with Exit Code. The text
// commands that ask the system (path forms, environment, temporary files)
// are system/system_text_commands.h.

#include <span>

#include "script/dispatch_table.h"

namespace brennic {

std::span<const CommandEntry> variableCommands();

}  // namespace brennic

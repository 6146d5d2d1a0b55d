#pragma once
// The variable and text commands: Set Variable, Parse String, Replace String,
// Convert Case, Convert Path, Extract Path, Mathematics, Evaluate
// Expression, Get Environment, Get Temporary File, Terminate Install and
// Terminate with Exit Code.

#include <span>

#include "script/dispatch_table.h"

namespace brennic {

std::span<const CommandEntry> variableCommands();

}  // namespace brennic

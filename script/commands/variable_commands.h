#pragma once
// The variable and text commands: Set Variable, Parse String, Replace String,
// Convert Case, Convert Path, Extract Path, Mathematics, Evaluate
// Expression, Get Environment, Get Temporary File, Terminate Install and
// Terminate with Exit Code.

#include <functional>
#include <span>
#include <string>

#include "script/dispatch_table.h"

namespace brennic {

std::span<const CommandEntry> variableCommands();

// Where Set Variable of PROGRESS or PROGRESSTEXT shows the new progress at
// once: the text of PROGRESSTEXT and the integer value of PROGRESS (0 to 100).
// The progress dialog installs it; without one nothing is shown.
using ProgressDisplay = std::function<void(const std::string& text, long long position)>;
void setProgressDisplay(ProgressDisplay display);

}  // namespace brennic

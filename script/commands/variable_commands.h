#pragma once
// The variable and text commands of the language itself: Set Variable, Parse
// String, Replace String, Convert Case, Extract Path, Mathematics, Evaluate
// Expression, Terminate Install and Terminate with Exit Code. The text
// commands that ask the system (path forms, environment, temporary files)
// are system/system_text_commands.h.

#include <functional>
#include <span>
#include <string>

#include "script/dispatch_table.h"

namespace brennic {

std::span<const CommandEntry> variableCommands();

// Where Set Variable of PROGRESS or PROGRESSTEXT shows the new progress at
// once: the text of PROGRESSTEXT and the integer value of PROGRESS (0 to 100).
// Per-run state: the progress dialog sets `show` through
// `context.run().state<ProgressDisplay>()`; without one nothing is shown.
struct ProgressDisplay {
  std::function<void(const std::string& text, long long position)> show;
};

}  // namespace brennic

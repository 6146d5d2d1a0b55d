#pragma once
// Run Program: starts a program or opens a document through the shell on a
// worker, so the wizard stays alive while the script waits for its end.

#include <span>

#include "script/dispatch_table.h"

namespace brennic {

// Run Program. Empty in builds without Windows: there is no shell to open
// documents with.
std::span<const CommandEntry> programCommands();

}  // namespace brennic

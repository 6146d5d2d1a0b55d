#pragma once
// The text commands that ask the system: Convert Path (short and long path
// forms), Get Environment and Get Temporary File. They run under the
// script's file-system view.

#include <span>

#include "script/dispatch_table.h"

namespace brennic {

std::span<const CommandEntry> systemTextCommands();

}  // namespace brennic

#pragma once
// The two install-type commands that act at once instead of through the
// installer: Delete Registry and Remove Assemblies. Windows only.
#include <span>

#include "script/dispatch_table.h"

namespace brennic {

std::span<const CommandEntry> immediateInstallCommands();

}  // namespace brennic

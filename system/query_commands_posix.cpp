#include "system/query_commands.h"

namespace brennic {

// The queries need the Windows registry, profile and version functions.
std::span<const CommandEntry> systemQueryCommands() { return {}; }

}  // namespace brennic

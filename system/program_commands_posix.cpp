#include "system/program_commands.h"

namespace brennic {

std::span<const CommandEntry> programCommands() { return {}; }

}  // namespace brennic

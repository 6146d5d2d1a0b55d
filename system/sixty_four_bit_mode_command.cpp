#include <array>

#include "script/handler_context.h"
#include "system/query_commands.h"
#include "system/sixty_four_bit_mode.h"

namespace brennic {
namespace {

// 1 "TRUE": "Win32"; 2 "TRUE": "ia64"; 3 "TRUE": "x64" (raw, exact; the last
// match wins, none keeps the mode). Switches no view itself.
void setSixtyFourBitModeCommand(HandlerContext& context) {
  setSixtyFourBitMode(chooseSixtyFourBitMode(sixtyFourBitMode(), context.parameter(1),
                                             context.parameter(2), context.parameter(3)));
}

constexpr std::array kCommands = {
    CommandEntry{"Set 64 Bit Mode", setSixtyFourBitModeCommand},
};

}  // namespace

std::span<const CommandEntry> sixtyFourBitModeCommands() { return kCommands; }

}  // namespace brennic

#pragma once
// Every command name a compiled script may use, and whether this engine
// carries it out. Scripts may hold names no handler knows (the authoring
// tool's editor lines, commands not built yet): the interpreter passes their
// lines over, names them once in the trace log, and brennic-pack warns about
// them. engine/script_wiring_win32_test.cpp checks the table against the
// dispatch table the engine really runs with, so it cannot drift: wiring a
// command means changing its entry here.

#include <span>
#include <string_view>

namespace brennic {

enum class CommandSupport {
  kInterpreter,  // blocks, jumps, wizard loops, comments: the interpreter's own
  kHandler,      // a handler in the engine's dispatch table
  kNone,         // known, not implemented yet: its lines are passed over
};

struct KnownCommand {
  std::string_view name;
  CommandSupport support;
};

// In the order of the subsystems.
[[nodiscard]] std::span<const KnownCommand> knownCommands();

// The entry of |name| (matched exactly, as the dispatch table does), or
// nullptr for a name that is no command of this engine.
[[nodiscard]] const KnownCommand* findKnownCommand(std::string_view name);

// Plug-in commands (any name of the script's plug-in list) have no handler
// yet: their lines are passed over as well.
inline constexpr bool kPluginCommandsImplemented = false;

}  // namespace brennic

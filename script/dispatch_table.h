#pragma once
// Maps command names to handlers. Each command group exports one table of
// CommandEntry and the engine adds every group once at start-up; nothing else
// needs to know a command exists.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brennic {

class HandlerContext;

using CommandHandler = void (*)(HandlerContext& context);

enum class CommandFlag : std::uint32_t {
  kNone = 0,
  // The handler touches files or the registry: while 64-bit mode is on, the
  // 64-bit views are switched on for the duration of the call.
  kUses64BitView = 1u << 0,
};

struct CommandEntry {
  std::string_view name;
  CommandHandler handler = nullptr;
  CommandFlag flags = CommandFlag::kNone;
};

class DispatchTable {
 public:
  // Adds a command group. Names are matched exactly, letter case included; a
  // name that is already in the table (from this group or an earlier one) is
  // a wiring error: std::logic_error, and the table is left as it was.
  void add(std::span<const CommandEntry> group);

  // Plug-in commands: a line whose command equals a name of the script's
  // plug-in list, without regard to letter case, runs this handler, before
  // any built-in name is considered.
  void setPluginHandler(CommandHandler handler, CommandFlag flags = CommandFlag::kNone);

  // The handler for a command name, or nullptr when nothing matches (such
  // lines are passed over without effect).
  [[nodiscard]] const CommandEntry* find(std::string_view name,
                                         std::span<const std::string> pluginNames = {}) const;

  // Every name added, in no particular order.
  [[nodiscard]] std::vector<std::string> commandNames() const;

 private:
  std::unordered_map<std::string, CommandEntry> entries_;
  CommandEntry pluginEntry_{"", nullptr, CommandFlag::kNone};
};

}  // namespace brennic

#pragma once
// The install-type commands: script lines whose effect Windows Installer
// carries out. Each switches its authored rows on through the activation
// property "A" + header and hands its variable data over in the value
// properties "P" + header + "_" + slot. This table says which parameter feeds
// which slot; the packer authors the rows that read those properties and the
// engine sets them.
#include <span>
#include <string_view>

namespace brennic {

struct ValueSlot {
  int slot;              // 1 to 9: the property "P<header>_<slot>"
  int parameter;         // 1-based script parameter that fills it
  int translationEntry;  // 0, or the entry among the line's translations
};

struct InstallCommand {
  std::string_view name;
  std::span<const ValueSlot> slots;
  bool fetchesMedia;  // fetches its web media block first in build mode 2
};

// Every install-type command, in a fixed order.
std::span<const InstallCommand> installCommands();

// The command of that exact name (letter case included), or nullptr.
const InstallCommand* findInstallCommand(std::string_view commandName);

}  // namespace brennic

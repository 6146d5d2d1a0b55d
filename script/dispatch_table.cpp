#include "script/dispatch_table.h"

#include "script/text_case.h"

namespace brennic {

void DispatchTable::add(std::span<const CommandEntry> group) {
  for (const CommandEntry& entry : group) {
    entries_.insert_or_assign(std::string(entry.name), entry);
  }
}

void DispatchTable::setPluginHandler(CommandHandler handler, CommandFlag flags) {
  pluginEntry_ = CommandEntry{"", handler, flags};
}

const CommandEntry* DispatchTable::find(std::string_view name,
                                        std::span<const std::string> pluginNames) const {
  if (pluginEntry_.handler != nullptr) {
    for (const std::string& plugin : pluginNames) {
      if (equalsIgnoringAsciiCase(plugin, name)) return &pluginEntry_;
    }
  }
  const auto it = entries_.find(std::string(name));
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace brennic

#include "script/dispatch_table.h"

#include <stdexcept>
#include <utility>

#include "script/text_case.h"

namespace brennic {

void DispatchTable::add(std::span<const CommandEntry> group) {
  std::unordered_map<std::string, CommandEntry> added = entries_;
  for (const CommandEntry& entry : group) {
    if (!added.try_emplace(std::string(entry.name), entry).second) {
      throw std::logic_error("command \"" + std::string(entry.name) + "\" added twice");
    }
  }
  entries_ = std::move(added);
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

std::vector<std::string> DispatchTable::commandNames() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

}  // namespace brennic

#include "script/dispatch_table.h"

#include <algorithm>

namespace brennic {

namespace {

std::string upperAscii(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
  });
  return result;
}

}  // namespace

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
    const std::string upper = upperAscii(name);
    for (const std::string& plugin : pluginNames) {
      if (upperAscii(plugin) == upper) return &pluginEntry_;
    }
  }
  const auto it = entries_.find(std::string(name));
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace brennic

#include "tools/pack/command_warnings.h"

#include <set>

#include "engine/command_catalogue.h"
#include "script/text_case.h"

namespace brennic::pack {
namespace {

bool isPluginName(const CompiledScript& script, std::string_view command) {
  for (const std::string& plugin : script.sections().plugins) {
    if (equalsIgnoringAsciiCase(plugin, command)) return true;
  }
  return false;
}

// Why the engine passes lines of |command| over; empty when it runs them.
std::string passedOverReason(const CompiledScript& script, const std::string& command) {
  const std::string quoted = "\"" + command + "\"";
  if (isPluginName(script, command)) {
    if (kPluginCommandsImplemented) return {};
    return "this engine runs no plug-in commands yet (" + quoted + ")";
  }
  const KnownCommand* known = findKnownCommand(command);
  if (known == nullptr) return quoted + " is no command this engine knows";
  if (known->support == CommandSupport::kNone) {
    return "this engine does not implement " + quoted + " yet";
  }
  return {};
}

}  // namespace

std::vector<std::string> passedOverCommandWarnings(const CompiledSource& source,
                                                   std::string_view fileName) {
  const CompiledScript& script = source.script;
  std::vector<std::string> warnings;
  std::set<std::string> named;
  for (std::size_t line = 0; line < script.lineCount(); ++line) {
    if (script.isDisabled(line)) continue;
    const std::string& command = script.command(line);
    if (named.contains(command)) continue;
    const std::string reason = passedOverReason(script, command);
    if (reason.empty()) continue;
    named.insert(command);
    warnings.push_back(std::string(fileName) + ":" + std::to_string(source.sourceLines[line]) +
                       ": warning: " + reason + "; it passes such lines over");
  }
  return warnings;
}

}  // namespace brennic::pack

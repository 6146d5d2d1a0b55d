#include "engine/command_line.h"

#include <algorithm>

#include "script/text_case.h"

namespace brennic {
namespace {

bool isSwitchLead(char c) { return c == '/' || c == '-'; }

// A switch is "/" or "-" followed by exactly the name, in any letter case.
bool isSwitch(std::string_view argument, std::initializer_list<std::string_view> names) {
  if (argument.size() < 2 || !isSwitchLead(argument.front())) return false;
  const std::string rest = lowerAscii(argument.substr(1));
  return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return rest == n; });
}

// First argument whose lower-cased text begins with one of |prefixes| (all
// three characters long); its value is the lower-cased rest.
std::string optionValue(const std::vector<std::string>& arguments,
                        std::initializer_list<std::string_view> prefixes) {
  for (const std::string& argument : arguments) {
    const std::string lowered = lowerAscii(argument);
    for (std::string_view prefix : prefixes) {
      if (lowered.starts_with(prefix)) return lowered.substr(prefix.size());
    }
  }
  return {};
}

}  // namespace

std::string commandTextOf(std::string_view raw) {
  std::size_t cut = std::string_view::npos;
  if (!raw.empty() && raw.front() == '"') {
    const std::size_t closing = raw.find('"', 1);
    if (closing != std::string_view::npos) cut = closing + 2;
  } else {
    const std::size_t space = raw.find(' ');
    if (space != std::string_view::npos) cut = space + 1;
  }
  if (cut == std::string_view::npos || cut > raw.size()) return {};
  return std::string(raw.substr(cut));
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments,
                             std::string_view rawCommandLine) {
  CommandLine line;
  line.commandText = commandTextOf(rawCommandLine);
  for (const std::string& argument : arguments) {
    if (isSwitch(argument, {"s", "qn"})) line.silent = true;
    if (isSwitch(argument, {"update", "updatesetup"})) line.noSplash = true;
    if (!argument.empty() && !isSwitchLead(argument.front())) {
      const std::size_t equals = argument.find('=');
      if (equals != std::string::npos) {
        line.overrides.emplace_back(upperAscii(argument.substr(0, equals)),
                                    argument.substr(equals + 1));
      }
    }
  }
  line.deploymentPath = optionValue(arguments, {"/g="});
  line.selfExtractorPath = optionValue(arguments, {"/m="});
  line.logPath = optionValue(arguments, {"/l=", "-l="});
  line.sourcesFolder = optionValue(arguments, {"/p=", "-p="});
  return line;
}

}  // namespace brennic

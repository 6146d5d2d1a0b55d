#include "installer/tool_command_line.h"

namespace brennic {
namespace {

std::string quotedArgument(std::string_view argument) {
  if (!argument.empty() && argument.find_first_of(" \t\"") == std::string_view::npos) {
    return std::string(argument);
  }
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled and the quote escaped; others
    // stand for themselves.
    quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');
  quoted += '"';
  return quoted;
}

}  // namespace

std::string toolCommandLine(std::string_view tool, std::span<const std::string> arguments) {
  std::string line = "\"";
  line.append(tool).append("\"");
  for (const std::string& argument : arguments) line.append(" ").append(quotedArgument(argument));
  return line;
}

}  // namespace brennic

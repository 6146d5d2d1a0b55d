#pragma once
// Command lines for the tools the engine starts itself. Each argument stays
// one argument whatever it holds: texts read from a package or a script
// cannot add arguments of their own.
#include <span>
#include <string>
#include <string_view>

namespace brennic {

// The tool's path in double quotes, then each argument after one space,
// quoted by the rules the C runtime splits a command line with when it is
// empty or holds a space, a tab or a double quote.
std::string toolCommandLine(std::string_view tool, std::span<const std::string> arguments);

}  // namespace brennic

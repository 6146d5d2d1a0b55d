#pragma once
// The engine's command line: switches, the four path options, NAME=VALUE
// overrides and the CMDLINE text. Pure text work, so it is shared by the
// engine and its native tests.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brennic {

struct CommandLine {
  std::string commandText;        // raw command line without the program name (CMDLINE)
  bool silent = false;            // "s" or "qn"
  bool noSplash = false;          // "update" or "updatesetup"; silent also implies it
  std::string deploymentPath;     // "/g="
  std::string selfExtractorPath;  // "/m="
  std::string logPath;            // "/l=" or "-l="
  std::string sourcesFolder;      // "/p=" or "-p="
  // NAME=VALUE arguments in argument order; NAME upper-cased, VALUE as given.
  std::vector<std::pair<std::string, std::string>> overrides;

  [[nodiscard]] bool showsSplash() const { return !silent && !noSplash; }
};

// |arguments| are the split arguments without argument 0 (the engine file);
// |rawCommandLine| is the process command line as the system gave it.
[[nodiscard]] CommandLine parseCommandLine(const std::vector<std::string>& arguments,
                                           std::string_view rawCommandLine);

// The text after the program name: a quoted name loses everything up to the
// second quote plus one separator; an unquoted one everything up to the first
// space. Without that separator the text is empty.
[[nodiscard]] std::string commandTextOf(std::string_view rawCommandLine);

}  // namespace brennic

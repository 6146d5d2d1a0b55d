#pragma once
// The block an installer run writes into the engine's trace log before
// Windows Installer appends its own log there.
#include <string>
#include <vector>

#include "installer/run_request.h"

namespace brennic {

// The folders the run settled on while preparing.
struct RunFolders {
  std::string sourceFolder;
  std::string mediaPackagePath;
  std::string packageFolder;
};

// Shown in place of a secret value.
inline constexpr std::string_view kMaskedValue = "********";

// The header lines: "=== <caption>: Applying Changes @<date and time> ===",
// then the titled blocks (variables and properties as comma text, package,
// product code, data, media and package folders), each followed by an empty
// line, and one more empty line. The values of the request's secret
// properties, and any variable or property holding such a value, are masked.
std::vector<std::string> runLogHeaderLines(const InstallerRunRequest& request,
                                           const RunFolders& folders);

}  // namespace brennic

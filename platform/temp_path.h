#pragma once

#include <string>

namespace brennic::platform {

// The system's temporary folder with a trailing backslash, created when
// missing. Empty when the system gives no path.
[[nodiscard]] std::string temporaryFolder();

}  // namespace brennic::platform

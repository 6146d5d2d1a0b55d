#pragma once
// INI file values through the system's profile functions.

#include <string>

namespace brennic::platform {

// The value of |key| in |section| of the INI file |path|, empty when the file,
// section or key is missing. At most |bufferSize| - 1 bytes are returned.
std::string readIniString(const std::string& path, const std::string& section,
                          const std::string& key, unsigned bufferSize);

}  // namespace brennic::platform

#pragma once

#include <windows.h>

#include <string>

namespace brennic::platform {

// A text value (REG_SZ or REG_EXPAND_SZ, not expanded) of |key|\|subKey|;
// empty when the key or value is missing or of another type.
[[nodiscard]] std::string readRegistryText(HKEY key, const std::string& subKey,
                                           const std::string& valueName);

}  // namespace brennic::platform

#pragma once
// The fixed version information of a file's version resource.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace brennic::platform {

// Major, minor, build, revision of the file version (dwFileVersionMS/LS).
// Nothing when the file is missing, unreadable or has no version resource.
std::optional<std::array<std::uint16_t, 4>> readFileVersion(const std::string& path);

}  // namespace brennic::platform

#pragma once
// Free space of a drive as the current user may use it (quotas applied).
// Portable: GetDiskFreeSpaceExA on Windows, statvfs elsewhere.

#include <cstdint>
#include <optional>
#include <string>

namespace brennic::platform {

// Bytes available to the calling user on the drive holding |folder|, which
// must exist (a drive root always does); nothing when the system cannot tell.
[[nodiscard]] std::optional<std::uint64_t> freeBytesAvailable(const std::string& folder);

}  // namespace brennic::platform

#pragma once
// Extract 7Zip Archive: unpacks an archive into a folder on a worker, so the
// wizard stays alive and shows the progress, and a cancel stops the work.

#include <cstdint>
#include <span>

#include "script/dispatch_table.h"

namespace brennic {

// The commands of the installation media subsystem.
std::span<const CommandEntry> mediaCommands();

// What the progress of an extraction shows: bytes done × 100 div total, plus
// one, at most 100. A total of 0 has nothing left to do: 100.
[[nodiscard]] std::int64_t extractionPercentage(std::uint64_t done, std::uint64_t total);

}  // namespace brennic

#pragma once

#include <string>

namespace brennic {

// Unpacks the whole resource archive into |destinationFolder|, keeping the
// stored paths and replacing files that are there. Only success or failure
// matters to start-up; the archive library is the one beside the engine.
[[nodiscard]] bool extractResourceArchive(const std::string& archive,
                                          const std::string& destinationFolder);

}  // namespace brennic

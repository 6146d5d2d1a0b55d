#pragma once
// Names of the setup package: the engine's folder and stem, the companion
// files named after the stem, and the numbered support folder.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brennic {

struct EngineLocation {
  std::string folder;  // with a trailing backslash
  std::string stem;    // file name without its extension
};

// Splits the engine file's path. The stem is the file name with the first
// occurrence of its extension text removed (so "a.exe.exe" gives "a.exe").
[[nodiscard]] EngineLocation engineLocationOf(std::string_view enginePath);

enum class FolderClaim { kCreated, kTaken, kFailed };

// Claims the support folder: tries temporary folder + "vek" + N for N = 1, 2,
// ... and returns the first candidate |tryCreate| created (without trailing
// backslash). A name in use (|tryCreate| says kTaken) moves on to the next
// number; nothing is returned when creation fails outright or no name is free
// among the first |limit|.
[[nodiscard]] std::optional<std::string> claimSupportFolder(
    std::string_view temporaryFolder,
    const std::function<FolderClaim(const std::string&)>& tryCreate, unsigned limit = 100000);

[[nodiscard]] std::string supportFolderCandidate(std::string_view temporaryFolder, unsigned number);

}  // namespace brennic

#pragma once
// Names of the setup package: the engine's folder and stem, the companion
// files named after the stem, and the numbered support folder.

#include <functional>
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

// Adds a backslash unless the text already ends with one (or is empty).
[[nodiscard]] std::string withTrailingBackslash(std::string text);

// "vek" + N for the smallest N from 1 upward whose path (temporary folder +
// name) |isTaken| rejects; returns N. Stops with 0 after |limit| candidates.
[[nodiscard]] unsigned nextSupportFolderNumber(
    std::string_view temporaryFolder, const std::function<bool(const std::string&)>& isTaken,
    unsigned limit = 100000);

[[nodiscard]] std::string supportFolderCandidate(std::string_view temporaryFolder, unsigned number);

}  // namespace brennic

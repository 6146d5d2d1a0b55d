#include "engine/package_names.h"

#include "script/path_text.h"

namespace brennic {

EngineLocation engineLocationOf(std::string_view enginePath) {
  EngineLocation location;
  location.folder = withTrailingBackslash(folderPart(enginePath));
  std::string name(filePart(enginePath));
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) {
    const std::string extension = name.substr(dot);
    name.erase(name.find(extension), extension.size());
  }
  location.stem = std::move(name);
  return location;
}

std::string supportFolderCandidate(std::string_view temporaryFolder, unsigned number) {
  return std::string(temporaryFolder) + "vek" + std::to_string(number);
}

std::optional<std::string> claimSupportFolder(
    std::string_view temporaryFolder,
    const std::function<FolderClaim(const std::string&)>& tryCreate, unsigned limit) {
  for (unsigned number = 1; number <= limit; ++number) {
    std::string candidate = supportFolderCandidate(temporaryFolder, number);
    switch (tryCreate(candidate)) {
      case FolderClaim::kCreated:
        return candidate;
      case FolderClaim::kTaken:
        continue;
      case FolderClaim::kFailed:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace brennic

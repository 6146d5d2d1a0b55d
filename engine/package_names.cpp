#include "engine/package_names.h"

namespace brennic {

EngineLocation engineLocationOf(std::string_view enginePath) {
  const std::size_t slash = enginePath.find_last_of("\\/:");
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  EngineLocation location;
  location.folder = withTrailingBackslash(std::string(enginePath.substr(0, nameStart)));
  std::string name(enginePath.substr(nameStart));
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) {
    const std::string extension = name.substr(dot);
    name.erase(name.find(extension), extension.size());
  }
  location.stem = std::move(name);
  return location;
}

std::string withTrailingBackslash(std::string text) {
  if (!text.empty() && text.back() != '\\') text.push_back('\\');
  return text;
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

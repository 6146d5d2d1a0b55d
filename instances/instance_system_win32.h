#pragma once
// The InstanceSystem of a real Windows: registry, shell folders, msi.dll.

#include "instances/instance_bootstrap.h"

namespace brennic {

class Win32InstanceSystem final : public InstanceSystem {
 public:
  [[nodiscard]] bool isAdministrator() const override;
  [[nodiscard]] std::string programFilesFolder() const override;
  [[nodiscard]] std::string documentsParentFolder() const override;
  [[nodiscard]] std::string registeredCacheFolder(std::string_view productCode) const override;
  [[nodiscard]] std::string uninstallString(bool allUsers, std::string_view title) const override;
  [[nodiscard]] std::string applicationDataFolder(bool allUsers) const override;
  [[nodiscard]] std::optional<std::string> readTextFile(const std::string& path) const override;
  [[nodiscard]] bool fileExists(const std::string& path) const override;
  [[nodiscard]] std::vector<std::string> dataFileNames(const std::string& folder) const override;
  [[nodiscard]] std::optional<int> productState(std::string_view productCode) const override;
  [[nodiscard]] std::optional<std::string> installedPackageCode(
      std::string_view productCode) const override;
  [[nodiscard]] std::optional<std::vector<std::string>> createFolders(
      const std::string& path) const override;
  void removeFolder(const std::string& path) const override;
};

}  // namespace brennic

#pragma once
// The CacheSystem of a real Windows: files, folders and the engine's own
// registry keys in the engine's default registry view.
#include "instances/instance_cache.h"

namespace brennic {

class Win32CacheSystem final : public CacheSystem {
 public:
  [[nodiscard]] bool fileExists(const std::string& path) const override;
  [[nodiscard]] bool folderExists(const std::string& path) const override;
  void createFolderTree(const std::string& folder) override;
  void setCompression(const std::string& folder, bool compressed) override;
  void setHidden(const std::string& folder) override;
  void removeEmptyFolder(const std::string& folder) override;
  void copyFile(const std::string& from, const std::string& to) override;
  [[nodiscard]] std::optional<std::string> readFile(const std::string& path) const override;
  void writeFile(const std::string& path, std::string_view bytes) override;
  void deleteFile(const std::string& path) override;
  void deleteTree(const std::string& folder) override;
  [[nodiscard]] bool moveFolder(const std::string& from, const std::string& to) override;
  void deleteAtRestart(const std::string& path) override;
  [[nodiscard]] std::string shortPath(const std::string& path) const override;
  [[nodiscard]] std::string registryText(bool allUsers, const std::string& key,
                                         const std::string& name) const override;
  void writeRegistryText(bool allUsers, const std::string& key, const std::string& name,
                         const std::string& value) override;
  void deleteRegistryKey(bool allUsers, const std::string& key) override;
};

}  // namespace brennic

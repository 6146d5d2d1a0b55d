#pragma once
// The instance cache of an installed product: after Apply Changes installed
// or advertised it, a cache folder (cache root + revision code) receives a copy
// of the engine, the package and the support files, the instance data file,
// the property record (".par"), the language (".lan") and "instance.dat"; the
// uninstall entry then points at the cached engine. After a removal the
// folder and the registration go. When the script ends, the cached instance
// data take the persisted variables' last values.
//
// An upgrade (a new revision of an installed product) leaves no cache of the
// revision it replaced.
//
// Every step ignores its own failure: a cache that cannot be written costs
// the later maintenance run, never this run's result.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "installer/instance_follow_up.h"

namespace brennic {

class InstanceBootstrap;

// What the cache does to the system. No call throws; failures are ignored.
class CacheSystem {
 public:
  virtual ~CacheSystem() = default;
  [[nodiscard]] virtual bool fileExists(const std::string& path) const = 0;
  [[nodiscard]] virtual bool folderExists(const std::string& path) const = 0;
  virtual void createFolderTree(const std::string& folder) = 0;
  // NTFS compression on or off; the folder is opened with backup semantics.
  virtual void setCompression(const std::string& folder, bool compressed) = 0;
  virtual void setHidden(const std::string& folder) = 0;
  virtual void removeEmptyFolder(const std::string& folder) = 0;
  // Replaces |to| by a copy of |from|, resetting a read-only target first.
  virtual void copyFile(const std::string& from, const std::string& to) = 0;
  // The whole file, or nullopt when there is none or it cannot be read.
  [[nodiscard]] virtual std::optional<std::string> readFile(const std::string& path) const = 0;
  // Replaces the file in one step: it holds either its old or its new text.
  virtual void writeFile(const std::string& path, std::string_view bytes) = 0;
  virtual void deleteFile(const std::string& path) = 0;
  // Every file (attributes reset first) and subfolder, then the folder.
  virtual void deleteTree(const std::string& folder) = 0;
  [[nodiscard]] virtual bool moveFolder(const std::string& from, const std::string& to) = 0;
  virtual void deleteAtRestart(const std::string& path) = 0;
  // The short (8.3) form of a path; the path itself when there is none.
  [[nodiscard]] virtual std::string shortPath(const std::string& path) const = 0;

  // Text values and keys under HKEY_LOCAL_MACHINE (|allUsers|) or
  // HKEY_CURRENT_USER, in the engine's default registry view.
  // Empty when the key or the value is missing.
  [[nodiscard]] virtual std::string registryText(bool allUsers, const std::string& key,
                                                 const std::string& name) const = 0;
  virtual void writeRegistryText(bool allUsers, const std::string& key, const std::string& name,
                                 const std::string& value) = 0;
  virtual void deleteRegistryKey(bool allUsers, const std::string& key) = 0;
};

struct CacheSettings {
  std::string enginePath;      // the running engine
  std::string engineFolder;    // with a trailing backslash
  std::string engineFileName;  // "setup.exe"
  int buildMode = 1;
  // Publisher, contact, help link, update link, comments.
  std::vector<std::string> productInformation;
  // Installer properties whose values are secrets (service passwords): they
  // are left out of the cached property record.
  std::vector<std::string> secretProperties;
};

inline constexpr std::string_view kUninstallKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

class InstanceCache final : public InstanceFollowUp {
 public:
  InstanceCache(InstanceBootstrap& bootstrap, CacheSystem& system, CacheSettings settings);

  // Writes or removes the cache folder, then the registration.
  void afterApplyChanges(RunContext& run, AppliedChange change) override;

  // When the script ends, also after a runtime error: hides the cache
  // folder and brings the persisted variables of its instance data file up
  // to date (the whole file when this run wrote the cache).
  void refreshAtScriptEnd(RunContext& run);

 private:
  void removeCache(const std::string& cacheFolder);
  void writeCache(RunContext& run, const std::string& cacheFolder);
  void removeReplacedCache(bool allUsers, const std::string& cacheFolder);
  void registerInstance(RunContext& run, const std::string& cacheRoot,
                        const std::string& cacheFolder);
  void removeRegistration(RunContext& run);
  [[nodiscard]] std::string baseName() const;
  [[nodiscard]] bool compressed(const RunContext& run) const;
  [[nodiscard]] std::string parFileText(RunContext& run) const;

  InstanceBootstrap& bootstrap_;
  CacheSystem& system_;
  CacheSettings settings_;
  bool written_ = false;
  bool removed_ = false;
};

}  // namespace brennic

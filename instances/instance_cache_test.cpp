#include "instances/instance_cache.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "components/component_lists.h"
#include "installer/installer_state.h"
#include "instances/instance_bootstrap.h"
#include "instances/instance_data_file.h"
#include "script/commands/remembered_variables.h"
#include "script/run_context.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

constexpr char kProduct[] = "{6A3C0D5E-1B2F-4C7D-9E8A-0F1B2C3D4E5F}";
constexpr char kRevision[] = "{7B4D1E6F-2C3A-4D8E-AF9B-1A2B3C4D5E6F}";
const std::string kRoot = "C:\\ProgramData\\";
const std::string kCache = kRoot + kRevision + "\\";

class NoInstances final : public InstanceSystem {
 public:
  bool isAdministrator() const override { return true; }
  std::string programFilesFolder() const override { return "C:\\Program Files"; }
  std::string documentsParentFolder() const override { return "C:\\Users\\ana\\"; }
  std::string registeredCacheFolder(std::string_view) const override { return {}; }
  std::string uninstallString(bool, std::string_view) const override { return {}; }
  std::string applicationDataFolder(bool) const override { return kRoot; }
  std::optional<std::string> readTextFile(const std::string&) const override {
    return std::nullopt;
  }
  bool fileExists(const std::string&) const override { return false; }
  std::vector<std::string> dataFileNames(const std::string&) const override { return {}; }
  std::optional<int> productState(std::string_view) const override { return -1; }
  std::optional<std::string> installedPackageCode(std::string_view) const override {
    return std::nullopt;
  }
  std::optional<std::vector<std::string>> createFolders(const std::string&) const override {
    return std::vector<std::string>{};
  }
  void removeFolder(const std::string&) const override {}
};

// Files and registry values in maps; a folder is "there" while a file lies
// in it or it was created, unless it is locked by a running program.
class FakeCacheSystem final : public CacheSystem {
 public:
  bool fileExists(const std::string& path) const override { return files.count(path) != 0; }
  bool folderExists(const std::string& path) const override { return folders.count(path) != 0; }
  void createFolderTree(const std::string& folder) override { folders.insert(folder); }
  void setCompression(const std::string& folder, bool on) override { compression[folder] = on; }
  void setHidden(const std::string& folder) override { hidden.insert(folder); }
  void removeEmptyFolder(const std::string& folder) override { folders.erase(folder); }
  void copyFile(const std::string& from, const std::string& to) override {
    files[to] = files.at(from);
  }
  std::optional<std::string> readFile(const std::string& path) const override {
    const auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  void writeFile(const std::string& path, std::string_view bytes) override {
    files[path] = std::string(bytes);
  }
  void deleteFile(const std::string& path) override { files.erase(path); }
  void deleteTree(const std::string& folder) override {
    std::erase_if(files, [&](const auto& file) {
      return file.first.starts_with(folder + "\\") && file.first != locked;
    });
    if (locked.empty()) folders.erase(folder);
  }
  bool moveFolder(const std::string& from, const std::string& to) override {
    folders.erase(from);
    folders.insert(to);
    return true;
  }
  void deleteAtRestart(const std::string& path) override { atRestart.push_back(path); }
  std::string shortPath(const std::string& path) const override { return path + "~short"; }
  std::string registryText(bool allUsers, const std::string& key,
                           const std::string& name) const override {
    const auto it = registry.find({allUsers, key});
    if (it == registry.end()) return {};
    const auto value = it->second.find(name);
    return value == it->second.end() ? std::string() : value->second;
  }
  void writeRegistryText(bool allUsers, const std::string& key, const std::string& name,
                         const std::string& value) override {
    registry[{allUsers, key}][name] = value;
  }
  void deleteRegistryKey(bool allUsers, const std::string& key) override {
    deletedKeys.insert({allUsers, key});
    registry.erase({allUsers, key});
  }

  std::map<std::string, std::string> files;
  std::set<std::string> folders;
  std::set<std::string> hidden;
  std::map<std::string, bool> compression;
  std::vector<std::string> atRestart;
  std::string locked;  // a file that cannot be deleted
  std::map<std::pair<bool, std::string>, std::map<std::string, std::string>> registry;
  std::set<std::pair<bool, std::string>> deletedKeys;
};

class InstanceCacheTest : public ::testing::Test {
 protected:
  InstanceCacheTest() : bootstrap(instances, bootstrapSettings()) {
    system.files["D:\\media\\setup.exe"] = "engine";
    system.files["D:\\media\\setup.msi"] = "package";
    system.files["D:\\media\\vek.lib"] = "archive library";
    bootstrap.run(variables);
    SetVariable(variables, "TITLE", "Norla", kContextInitialization);
    SetVariable(variables, "TARGETDIR", "C:\\\\Norla\\\\", kContextInitialization);
    SetVariable(variables, "DATADIR", "D:\\media\\data\\", kContextInitialization);
    SetVariable(variables, "SERIAL", "A-1", kContextInitialization);
    run.state<RememberedVariables>().add("SERIAL");
    run.state<ComponentLists>().definePredefined();
    InstallerState& installer = run.state<InstallerState>();
    installer.record.record("ANOTHER", "kept");
    installer.record.record("P4D_7", "Pw secret");
  }

  static BootstrapSettings bootstrapSettings() {
    BootstrapSettings settings;
    settings.scriptIdentity = {kProduct, kRevision, "Norla"};
    settings.engineFolder = "D:\\media\\";
    settings.engineFileName = "setup.exe";
    return settings;
  }

  InstanceCache cache() {
    CacheSettings settings;
    settings.enginePath = "D:\\media\\setup.exe";
    settings.engineFolder = "D:\\media\\";
    settings.engineFileName = "setup.exe";
    settings.productInformation = {"Oldavo", "Ana", "https://help", "https://update", "Notes"};
    settings.secretProperties = {"p4d_7"};
    return InstanceCache(bootstrap, system, settings);
  }

  std::map<std::string, std::string> entry(bool allUsers = true) {
    return system.registry[{allUsers, std::string(kUninstallKey) + "Norla"}];
  }

  NoInstances instances;
  FakeCacheSystem system;
  RunContext run;
  TVariableManager& variables = run.variables();
  InstanceBootstrap bootstrap;
};

TEST_F(InstanceCacheTest, InstallCachesTheInstanceAndRegistersTheCachedEngine) {
  SetVariable(variables, "LANGUAGE", "German", kContextInitialization);
  cache().afterApplyChanges(run, AppliedChange::kInstall);

  EXPECT_EQ(system.files.at(kCache + "setup.exe"), "engine");
  EXPECT_EQ(system.files.at(kCache + "setup.msi"), "package");
  EXPECT_EQ(system.files.at(kCache + "vek.lib"), "archive library");
  EXPECT_EQ(system.files.count(kCache + "setup.res"), 0u);  // none beside the engine
  EXPECT_EQ(system.files.at(kCache + "setup.lan"), "German\r\n");
  EXPECT_EQ(system.files.at(kCache + "instance.dat"),
            std::string(kProduct) + "\r\n" + kRevision + "\r\nNorla\r\n");
  // The service password went to the installer only.
  EXPECT_EQ(system.files.at(kCache + "setup.par"), "ANOTHER\r\nkept\r\n");

  const InstanceData data = parseInstanceData(system.files.at(kCache + "setup.dat"));
  EXPECT_EQ(data.dataFolder, "D:\\media\\data\\~short");
  EXPECT_EQ(data.persisted, (VariableValues{{"SERIAL", "A-1"}}));
  EXPECT_EQ(system.folders.count(kCache + "__ad"), 0u);

  const std::string engine = kCache + "setup.exe";
  EXPECT_EQ(entry(), (std::map<std::string, std::string>{
                         {"DisplayIcon", engine},
                         {"DisplayName", "Norla"},
                         {"UninstallString", "\"" + engine + "\" REMOVE=TRUE MODIFY=FALSE"},
                         {"ModifyPath", "\"" + engine + "\""},
                         {"Publisher", "Oldavo"},
                         {"Contact", "Ana"},
                         {"HelpLink", "https://help"},
                         {"URLUpdateInfo", "https://update"},
                         {"Comments", "Notes"},
                         {"InstallLocation", "C:\\Norla\\"},
                     }));
  EXPECT_EQ((system.registry[{true, std::string(kUninstallKey) + kProduct}]["UninstallString"]),
            "\"" + kCache + "setup.exe\"");
  EXPECT_EQ((system.registry[{true, std::string(kInstanceRegistryKey) + kProduct}][""]), kCache);
}

TEST_F(InstanceCacheTest, AnUpgradeRemovesTheCacheOfTheReplacedRevision) {
  const std::string old = kRoot + "{00000000-1111-2222-3333-444444444444}";
  system.files[old + "\\setup.exe"] = "old engine";
  system.folders.insert(old);
  system.registry[{true, std::string(kInstanceRegistryKey) + kProduct}][""] = old + "\\";
  cache().afterApplyChanges(run, AppliedChange::kInstall);
  EXPECT_EQ(system.folders.count(old), 0u);
  EXPECT_EQ(system.files.count(old + "\\setup.exe"), 0u);
  EXPECT_EQ((system.registry[{true, std::string(kInstanceRegistryKey) + kProduct}][""]), kCache);

  // A registered folder that is no revision's cache is never touched.
  system.registry[{true, std::string(kInstanceRegistryKey) + kProduct}][""] = "C:\\Data\\";
  system.folders.insert("C:\\Data");
  cache().afterApplyChanges(run, AppliedChange::kInstall);
  EXPECT_EQ(system.folders.count("C:\\Data"), 1u);
}

TEST_F(InstanceCacheTest, AdvertisingMarksTheCacheAndRegistersLikeAnInstall) {
  SetVariable(variables, "ZETH_COMPRESS_INSTALLER_CACHE", "TRUE", kContextInitialization);
  cache().afterApplyChanges(run, AppliedChange::kAdvertise);
  EXPECT_EQ(system.folders.count(kCache + "__ad"), 1u);
  EXPECT_TRUE(system.compression.at(kCache + "__ad"));
  EXPECT_EQ(entry().at("ModifyPath"), "\"" + kCache + "setup.exe\"");
  cache().afterApplyChanges(run, AppliedChange::kInstall);
  EXPECT_EQ(system.folders.count(kCache + "__ad"), 0u);
}

TEST_F(InstanceCacheTest, RemovalDeletesCacheAndRegistrationUnderBothRoots) {
  cache().afterApplyChanges(run, AppliedChange::kInstall);
  InstanceCache removal = cache();
  removal.afterApplyChanges(run, AppliedChange::kRemove);
  for (const auto& [path, text] : system.files) EXPECT_FALSE(path.starts_with(kCache)) << path;
  // The installer's own entry goes with the product; the link into it stays.
  EXPECT_EQ(system.registry.size(), 1u);
  EXPECT_EQ(system.registry.begin()->first.second, std::string(kUninstallKey) + kProduct);
  for (const bool allUsers : {true, false}) {
    EXPECT_EQ(system.deletedKeys.count({allUsers, std::string(kUninstallKey) + "Norla"}), 1u);
    EXPECT_EQ(system.deletedKeys.count({allUsers, std::string(kInstanceRegistryKey) + kProduct}),
              1u);
  }
  // The script's persisted variables do not bring the removed cache back.
  removal.refreshAtScriptEnd(run);
  EXPECT_EQ(system.folders.count(kCache.substr(0, kCache.size() - 1)), 0u);
}

TEST_F(InstanceCacheTest, RemovalFromTheCacheMovesItAsideForTheNextRestart) {
  cache().afterApplyChanges(run, AppliedChange::kInstall);
  system.locked = kCache + "setup.exe";
  cache().afterApplyChanges(run, AppliedChange::kRemove);
  EXPECT_EQ(system.folders.count(kRoot + "~0"), 1u);
  EXPECT_EQ(system.atRestart, (std::vector<std::string>{kRoot + "~0\\setup.exe",
                                                        kRoot + "~0\\vek.lib", kRoot + "~0"}));
}

TEST_F(InstanceCacheTest, ScriptEndRefreshesOnlyThePersistedVariables) {
  cache().afterApplyChanges(run, AppliedChange::kInstall);
  const std::string before = system.files.at(kCache + "setup.dat");
  run.state<ComponentLists>().define("Later", true, "");
  SetVariable(variables, "SERIAL", "B-2", kContextInitialization);

  // A later run that wrote no cache keeps the lists and folders of the file.
  InstanceCache later = cache();
  later.refreshAtScriptEnd(run);
  const InstanceData refreshed = parseInstanceData(system.files.at(kCache + "setup.dat"));
  EXPECT_EQ(refreshed.components, parseInstanceData(before).components);
  EXPECT_EQ(refreshed.persisted, (VariableValues{{"SERIAL", "B-2"}}));
  EXPECT_EQ(system.hidden.count(kCache.substr(0, kCache.size() - 1)), 1u);

  // Damaged files stay as they are.
  system.files[kCache + "setup.dat"] = "Main\r\n$\r\n";
  later.refreshAtScriptEnd(run);
  EXPECT_EQ(system.files.at(kCache + "setup.dat"), "Main\r\n$\r\n");
}

}  // namespace
}  // namespace brennic

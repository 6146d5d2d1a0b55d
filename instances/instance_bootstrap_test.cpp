#include "instances/instance_bootstrap.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "script/dispatch_table.h"
#include "script/host.h"
#include "script/interpreter.h"
#include "script/run_context.h"
#include "script/script_builder.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

constexpr char kProduct[] = "{6A3C0D5E-1B2F-4C7D-9E8A-0F1B2C3D4E5F}";
constexpr char kRevision[] = "{7B4D1E6F-2C3A-4D8E-AF9B-1A2B3C4D5E6F}";
constexpr char kOtherRevision[] = "{00000000-1111-2222-3333-444444444444}";

class FakeSystem : public InstanceSystem {
 public:
  bool isAdministrator() const override { return administrator; }
  std::string programFilesFolder() const override { return "C:\\Program Files"; }
  std::string documentsParentFolder() const override { return "C:\\Users\\ana\\"; }
  std::string registeredCacheFolder(std::string_view) const override {
    ++registryReads;
    return registered;
  }
  std::string uninstallString(bool allUsers, std::string_view title) const override {
    ++uninstallReads;
    const auto it = uninstallStrings.find({allUsers, std::string(title)});
    return it == uninstallStrings.end() ? std::string() : it->second;
  }
  std::string applicationDataFolder(bool allUsers) const override {
    return allUsers ? "C:\\ProgramData" : "C:\\Users\\ana\\AppData\\Local";
  }
  std::optional<std::string> readTextFile(const std::string& path) const override {
    const auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool fileExists(const std::string& path) const override { return files.count(path) != 0; }
  std::vector<std::string> dataFileNames(const std::string& folder) const override {
    std::vector<std::string> names;
    for (const auto& [path, text] : files) {
      const std::string name = path.substr(path.rfind('\\') + 1);
      if (path == folder + name && name.ends_with(".dat")) names.push_back(name);
    }
    return names;
  }
  std::optional<int> productState(std::string_view) const override { return state; }
  std::optional<std::string> installedPackageCode(std::string_view) const override {
    return packageCode;
  }

  std::optional<std::vector<std::string>> createFolders(const std::string& path) const override {
    if (path.starts_with("Q:")) return std::nullopt;  // no such drive
    created.push_back(path);
    return std::vector<std::string>{path.substr(0, path.rfind('\\')), path};
  }
  void removeFolder(const std::string& path) const override { removed.push_back(path); }

  mutable std::vector<std::string> created;
  mutable std::vector<std::string> removed;
  bool administrator = true;
  std::string registered;
  mutable int registryReads = 0;
  std::map<std::pair<bool, std::string>, std::string> uninstallStrings;  // (allUsers, title)
  mutable int uninstallReads = 0;
  std::map<std::string, std::string> files;
  std::optional<int> state = -1;
  std::optional<std::string> packageCode;
};

class InstanceBootstrapTest : public ::testing::Test {
 protected:
  InstanceBootstrap bootstrap() {
    BootstrapSettings settings;
    settings.scriptIdentity = {kProduct, kRevision, "Norla"};
    settings.engineFolder = "D:\\media\\";
    settings.engineFileName = "setup.exe";
    settings.dataFolder = "D:\\media\\data\\";
    settings.patchFile = "D:\\media\\setup.msp";
    settings.buildMode = buildMode;
    settings.loadOldData = loadOldData;
    BootstrapHooks hooks;
    hooks.resetComponents = [this] { calls.push_back("reset components"); };
    hooks.readInstanceData = [this](const std::string& p) { calls.push_back("read " + p); };
    hooks.loadMaintenanceData = [this](const std::string& p) { calls.push_back("maint " + p); };
    hooks.readOldInstanceData = [this](const std::string& p) { calls.push_back("old " + p); };
    return InstanceBootstrap(system, settings, hooks);
  }
  std::string get(const char* name) { return GetVariable(variables, name); }

  FakeSystem system;
  RunContext run;
  TVariableManager& variables = run.variables();
  int buildMode = 1;
  bool loadOldData = false;
  std::vector<std::string> calls;
};

TEST_F(InstanceBootstrapTest, FirstInstallationDefinesIdentityCacheAndDefaults) {
  bootstrap().run(variables);
  const std::string cache = std::string("C:\\ProgramData\\") + kRevision + "\\";
  EXPECT_EQ(get("PRODUCTCODE"), kProduct);
  EXPECT_EQ(get("REVISIONCODE"), kRevision);
  EXPECT_EQ(get("ENGINECACHE"), cache);
  EXPECT_EQ(get("UNINSTALLLINK"), cache + "setup.exe");
  EXPECT_EQ(get("DATADIR"), "D:\\media\\data\\");
  EXPECT_EQ(get("NEEDSUPGRADE"), "FALSE");
  EXPECT_EQ(get("MAINTENANCE"), "FALSE");
  EXPECT_EQ(get("NEWINSTANCE"), "FALSE");
  EXPECT_EQ(get("TARGETDIR"), "C:\\Program Files\\Norla\\");
  EXPECT_EQ(get("STARTMENU"), "Norla");
  EXPECT_EQ(get("ALLUSERS"), "TRUE");
  EXPECT_EQ(calls, std::vector<std::string>{"reset components"});
}

TEST_F(InstanceBootstrapTest, UserWithoutAdministratorRightsInstallsUnderTheProfile) {
  system.administrator = false;
  buildMode = 2;  // the data folder lives in the cache folder
  system.files[std::string("C:\\Users\\ana\\AppData\\Local\\") + kRevision + "\\setup.dat"] = "";
  bootstrap().run(variables);
  const std::string cache = std::string("C:\\Users\\ana\\AppData\\Local\\") + kRevision + "\\";
  EXPECT_EQ(get("TARGETDIR"), "C:\\Users\\ana\\Norla\\");
  EXPECT_EQ(get("ALLUSERS"), "FALSE");
  EXPECT_EQ(get("ENGINECACHE"), cache);
  EXPECT_EQ(get("DATADIR"), cache);
  EXPECT_EQ(calls, (std::vector<std::string>{"reset components", "read " + cache + "setup.dat"}));
}

TEST_F(InstanceBootstrapTest, InstalledProductGivesMaintenanceOrUpgrade) {
  struct Case {
    const char* name;
    std::optional<std::string> packageCode;
    bool fromCache;
    const char* needsUpgrade;
    const char* maintenance;
    const char* newInstance;
  };
  const Case cases[] = {
      {"same revision from the setup program", kRevision, false, "FALSE", "TRUE", "TRUE"},
      {"same revision in other letter case", "{7b4d1e6f-2c3a-4d8e-af9b-1a2b3c4d5e6f}", false,
       "FALSE", "TRUE", "TRUE"},
      {"same revision from the cache", kRevision, true, "FALSE", "TRUE", "FALSE"},
      {"another package code", kOtherRevision, false, "TRUE", "FALSE", "TRUE"},
      {"package code unreadable", std::nullopt, false, "FALSE", "TRUE", "TRUE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    variables.Clear();
    calls.clear();
    system.files.clear();
    system.state = kProductStateInstalled;
    system.packageCode = c.packageCode;
    if (c.fromCache) {
      system.files["D:\\media\\instance.dat"] =
          std::string(kProduct) + "\r\n" + kRevision + "\r\nNorla\r\n";
    }
    bootstrap().run(variables);
    EXPECT_EQ(get("NEEDSUPGRADE"), c.needsUpgrade);
    EXPECT_EQ(get("MAINTENANCE"), c.maintenance);
    EXPECT_EQ(get("NEWINSTANCE"), c.newInstance);
    // Maintenance keeps the installed folders: no first-installation defaults.
    EXPECT_EQ(VariableExists(variables, "TARGETDIR"), std::string(c.maintenance) == "FALSE");
  }
}

// An upgrade under LOADOLDDATA starts from the data saved with the instance
// it replaces, found in the folder its instance key names.
TEST_F(InstanceBootstrapTest, UpgradeLoadsTheOldInstanceDataUnderLoadOldData) {
  const std::string old = std::string("E:\\Cache\\") + kOtherRevision + "\\";
  struct Case {
    const char* name;
    bool loadOldData;
    std::optional<std::string> installedPackage;
    std::vector<std::string> oldFiles;
    std::string expectedRead;  // empty: nothing read
  };
  const Case cases[] = {
      {"the one data file beside instance.dat",
       true,
       kOtherRevision,
       {"INSTANCE.DAT", "setup.dat"},
       old + "setup.dat"},
      {"of several, the one with the whole cached set",
       true,
       kOtherRevision,
       {"notes.dat", "setup.dat", "setup.exe", "setup.res", "setup.msi", "setup.par"},
       old + "setup.dat"},
      {"of several, none with the whole cached set",
       true,
       kOtherRevision,
       {"notes.dat", "setup.dat", "setup.exe", "setup.msi"},
       ""},
      {"only instance.dat", true, kOtherRevision, {"instance.dat"}, ""},
      {"LOADOLDDATA not TRUE", false, kOtherRevision, {"setup.dat"}, ""},
      {"maintenance rather than an upgrade", true, kRevision, {"setup.dat"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    variables.Clear();
    calls.clear();
    system.files.clear();
    for (const std::string& file : c.oldFiles) system.files[old + file] = "";
    system.registered = old;
    system.state = kProductStateInstalled;
    system.packageCode = c.installedPackage;
    loadOldData = c.loadOldData;
    bootstrap().run(variables);
    const bool upgrade = c.installedPackage != kRevision;
    EXPECT_EQ(get("NEEDSUPGRADE"), BoolText(upgrade));
    std::vector<std::string> expected = {
        upgrade ? "reset components" : std::string("maint C:\\ProgramData\\") + kRevision + "\\"};
    if (!c.expectedRead.empty()) expected.push_back("old " + c.expectedRead);
    EXPECT_EQ(calls, expected);
  }
}

TEST_F(InstanceBootstrapTest, IdentitiesComeFromInstanceFileOnlyWhenTheyAreGuids) {
  system.files["D:\\media\\instance.dat"] =
      std::string(kProduct) + "\r\n" + kOtherRevision + "\r\nOther Title\r\n";
  bootstrap().run(variables);
  EXPECT_EQ(get("REVISIONCODE"), kOtherRevision);
  EXPECT_EQ(get("STARTMENU"), "Other Title");
  EXPECT_EQ(get("NEWINSTANCE"), "FALSE");

  system.files["D:\\media\\instance.dat"] = "{x}\r\n..\\..\\Windows\r\nEvil\r\n";
  bootstrap().run(variables);
  EXPECT_EQ(get("REVISIONCODE"), kRevision);
  EXPECT_EQ(get("STARTMENU"), "Norla");
}

TEST_F(InstanceBootstrapTest, CacheRootFromOverrideRegistryOrDefault) {
  struct Case {
    const char* name;
    std::string override;
    std::string registered;
    std::string expectedRoot;
  };
  const Case cases[] = {
      {"registered folder of this revision", "", std::string("E:\\Cache\\") + kRevision + "\\",
       "E:\\Cache\\"},
      {"registered folder of another revision is ignored", "",
       std::string("E:\\Cache\\") + kOtherRevision, "C:\\ProgramData\\"},
      {"the override wins and gets a backslash", "F:\\Mine", "E:\\Cache\\x", "F:\\Mine\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    variables.Clear();
    SetVariable(variables, "OVERRIDECACHE", c.override, kContextInitialization);
    system.registered = c.registered;
    bootstrap().run(variables);
    EXPECT_EQ(get("ENGINECACHE"), c.expectedRoot + kRevision + "\\");
  }
}

TEST_F(InstanceBootstrapTest, LinkRefreshReadsTheRegistryOnlyWhenItsInputsChange) {
  InstanceBootstrap instance = bootstrap();
  instance.run(variables);
  const int readsAfterRun = system.registryReads;
  for (int i = 0; i < 100; ++i) instance.refreshLinks(variables);
  EXPECT_EQ(system.registryReads, readsAfterRun);

  SetVariable(variables, "ALLUSERS", "FALSE", kContextInitialization);
  instance.refreshLinks(variables);
  EXPECT_EQ(get("ENGINECACHE"), std::string("C:\\Users\\ana\\AppData\\Local\\") + kRevision + "\\");
  SetVariable(variables, "OVERRIDECACHE", "G:\\Elsewhere\\", kContextInitialization);
  instance.refreshLinks(variables);
  EXPECT_EQ(get("UNINSTALLLINK"), std::string("G:\\Elsewhere\\") + kRevision + "\\setup.exe");
  SetVariable(variables, "OVERRIDECACHE", "", kContextInitialization);
  const int readsBefore = system.registryReads;
  instance.refreshLinks(variables);
  instance.refreshLinks(variables);
  EXPECT_EQ(system.registryReads, readsBefore + 1);
  instance.invalidateCacheRoot();
  instance.refreshLinks(variables);
  EXPECT_EQ(system.registryReads, readsBefore + 2);
}

TEST_F(InstanceBootstrapTest, CacheOverrideIsProvedOnceAndLeavesNothingBehind) {
  InstanceBootstrap instance = bootstrap();
  instance.run(variables);
  SetVariable(variables, "OVERRIDECACHE", "H:\\New\\Cache", kContextInitialization);
  SetVariable(variables, "TARGETDIR", "X:\\Chosen", kContextInitialization);
  instance.checkCacheOverride(variables);
  EXPECT_EQ(get("OVERRIDECACHE"), "H:\\New\\Cache\\");
  EXPECT_EQ(get("ENGINECACHE"), std::string("H:\\New\\Cache\\") + kRevision + "\\");
  EXPECT_EQ(get("TARGETDIR"), "C:\\Program Files\\Norla\\");  // the bootstrap ran again
  EXPECT_EQ(system.removed, (std::vector<std::string>{"H:\\New\\Cache", "H:\\New"}));
  // Applied: later lines do nothing more.
  instance.checkCacheOverride(variables);
  EXPECT_EQ(system.created.size(), 1u);

  SetVariable(variables, "OVERRIDECACHE", "Q:\\Nowhere", kContextInitialization);
  instance.checkCacheOverride(variables);
  EXPECT_EQ(get("OVERRIDECACHE"), "");
  EXPECT_EQ(get("ENGINECACHE"), std::string("H:\\New\\Cache\\") + kRevision + "\\");
  // The same location again after a failure is tried again.
  SetVariable(variables, "OVERRIDECACHE", "H:\\New\\Cache\\", kContextInitialization);
  instance.checkCacheOverride(variables);
  EXPECT_EQ(system.created.size(), 2u);
}

TEST_F(InstanceBootstrapTest, SilentCommandLineValuesStand) {
  variables.setRunSettings({true, {{"TARGETDIR", "C:\\App"}, {"NEEDSUPGRADE", "TRUE"}}});
  DefineVariable(variables, "TARGETDIR", "C:\\App", kContextInjectOverride);
  DefineVariable(variables, "NEEDSUPGRADE", "TRUE", kContextInjectOverride);
  system.state = kProductStateInstalled;
  system.packageCode = kRevision;
  bootstrap().run(variables);
  EXPECT_EQ(get("TARGETDIR"), "C:\\App");
  EXPECT_EQ(get("MAINTENANCE"), "FALSE");  // NEEDSUPGRADE read back as TRUE
  EXPECT_EQ(get("NEWINSTANCE"), "TRUE");
}

void setVariableHandler(HandlerContext& c) { c.setResult(c.parameter(1), c.expandedParameter(2)); }

TEST_F(InstanceBootstrapTest, ScriptLinesReadTheRegistryOnlyWhenTheirInputsChange) {
  InstanceBootstrap instance = bootstrap();
  InterpreterServices services;
  attachInstanceBootstrap(instance, variables, services);
  std::vector<ScriptLine> lines(200, ScriptLine{"Comment", {"x"}});
  lines.push_back({"Set Variable", {"ALLUSERS", "FALSE"}});
  lines.insert(lines.end(), 100, ScriptLine{"Comment", {"x"}});
  lines.push_back({"Set Variable", {"OVERRIDECACHE", ""}});  // unchanged: nothing to do
  lines.push_back({"Comment", {"x"}});
  const CompiledScript script = buildScript(lines);
  DispatchTable dispatch;
  constexpr CommandEntry commands[] = {{"Set Variable", setVariableHandler}};
  dispatch.add(commands);
  HeadlessHost host;
  const RunResult result = RunScript(script, run, dispatch, host, services, "x.msi");
  EXPECT_EQ(result.outcome, RunOutcome::kCompleted);
  EXPECT_EQ(get("MAINTENANCE"), "FALSE");
  EXPECT_EQ(get("ENGINECACHE"), std::string("C:\\Users\\ana\\AppData\\Local\\") + kRevision + "\\");
  // The set-up looks up the roots of both ALLUSERS values once; no line
  // reads the registry again.
  EXPECT_EQ(system.registryReads, 2);
}

// A patch setup loads the instance the product's uninstall entry names: the
// current user's entry first, the folder under the cache root that holds
// it (the registered one when its name matches).
TEST_F(InstanceBootstrapTest, PatchSetupLoadsTheInstanceTheUninstallEntryNames) {
  const std::string old = kOtherRevision;
  const auto entry = [](const std::string& folder) {
    return "\"" + folder + "setup.exe\" REMOVE=TRUE MODIFY=FALSE";
  };
  struct Case {
    const char* name;
    bool patchFile;
    std::string userEntry;
    std::string machineEntry;
    std::string registered;
    std::string expectedLoad;  // empty: nothing loaded
  };
  const Case cases[] = {
      {"the machine's entry", true, "", entry("C:\\ProgramData\\" + old + "\\"), "",
       "C:\\ProgramData\\" + old + "\\"},
      {"the user's entry first", true, entry("C:\\Users\\ana\\AppData\\Local\\" + old + "\\"),
       entry(std::string("C:\\ProgramData\\") + kRevision + "\\"), "",
       "C:\\ProgramData\\" + old + "\\"},
      {"the registered root of that folder", true, "", entry("E:\\Cache\\" + old + "\\"),
       "E:\\Cache\\" + old + "\\", "E:\\Cache\\" + old + "\\"},
      {"no entry", true, "", "", "", ""},
      {"an entry naming no folder", true, "", "\"setup.exe\"", "", ""},
      {"an entry naming a parent folder", true, "", "\"C:\\ProgramData\\..\\setup.exe\"", "", ""},
      {"no patch beside the engine", false, "", entry("C:\\ProgramData\\" + old + "\\"), "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    variables.Clear();
    calls.clear();
    system.files.clear();
    if (c.patchFile) system.files["D:\\media\\setup.msp"] = "";
    system.uninstallStrings = {{{false, "Norla"}, c.userEntry}, {{true, "Norla"}, c.machineEntry}};
    system.registered = c.registered;
    SetVariable(variables, "TITLE", "Norla", kContextInitialization);
    InstanceBootstrap instance = bootstrap();
    instance.run(variables);
    calls.clear();
    instance.preparePatch(variables);
    const std::vector<std::string> expected =
        c.expectedLoad.empty() ? std::vector<std::string>{}
                               : std::vector<std::string>{"maint " + c.expectedLoad};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(instance.patchedInstanceFolder(), c.expectedLoad);
  }
}

// Build mode 3 links to the engine the installed product registered, and
// reads the entry again only when ALLUSERS or TITLE change (or after the
// registration was written).
TEST_F(InstanceBootstrapTest, BuildModeThreeLinksTheRegisteredUninstaller) {
  buildMode = 3;
  const std::string machineFolder = std::string("C:\\Installed\\") + kOtherRevision + "\\";
  system.uninstallStrings = {
      {{true, "Norla"}, "\"" + machineFolder + "setup.exe\" REMOVE=TRUE MODIFY=FALSE"},
      {{false, "Norla"}, "\"C:\\Mine\\setup.exe\" REMOVE=TRUE MODIFY=FALSE"}};
  SetVariable(variables, "TITLE", "Norla", kContextInitialization);
  InstanceBootstrap instance = bootstrap();
  instance.run(variables);
  const int readsAfterRun = system.uninstallReads;
  for (int i = 0; i < 100; ++i) instance.refreshLinks(variables);
  EXPECT_EQ(get("UNINSTALLLINK"), machineFolder + "setup.exe");
  EXPECT_EQ(get("ENGINECACHE"), machineFolder);
  EXPECT_EQ(system.uninstallReads, readsAfterRun + 1);

  SetVariable(variables, "ALLUSERS", "FALSE", kContextInitialization);
  instance.refreshLinks(variables);
  EXPECT_EQ(get("UNINSTALLLINK"), "C:\\Mine\\setup.exe");
  EXPECT_EQ(get("ENGINECACHE"), "C:\\Mine\\");
  SetVariable(variables, "TITLE", "Other", kContextInitialization);
  instance.refreshLinks(variables);
  instance.refreshLinks(variables);
  EXPECT_EQ(get("UNINSTALLLINK"), "");
  EXPECT_EQ(get("ENGINECACHE"), "");
  EXPECT_EQ(system.uninstallReads, readsAfterRun + 3);
  instance.invalidateCacheRoot();
  instance.refreshLinks(variables);
  EXPECT_EQ(system.uninstallReads, readsAfterRun + 4);

  // The cached data are read back from the installed instance's folder
  // name, found as a patch setup finds it (the current user's entry first).
  SetVariable(variables, "TITLE", "Norla", kContextInitialization);
  EXPECT_EQ(instance.instanceCacheFolderForReading(variables), "C:\\ProgramData\\Mine\\");
  system.uninstallStrings.erase({false, "Norla"});
  EXPECT_EQ(instance.instanceCacheFolderForReading(variables),
            std::string("C:\\ProgramData\\") + kOtherRevision + "\\");
}

// A maintenance run in build mode 3 reads the instance its uninstall entry
// names, found before TITLE is set by the instance's own title.
TEST_F(InstanceBootstrapTest, BuildModeThreeMaintenanceReadsTheRegisteredInstance) {
  buildMode = 3;
  system.state = kProductStateInstalled;
  system.packageCode = kRevision;
  system.uninstallStrings = {{{true, "Norla"},
                              std::string("\"C:\\ProgramData\\") + kOtherRevision +
                                  "\\setup.exe\" REMOVE=TRUE MODIFY=FALSE"}};
  bootstrap().run(variables);
  EXPECT_EQ(get("MAINTENANCE"), "TRUE");
  EXPECT_EQ(calls, (std::vector<std::string>{std::string("maint C:\\ProgramData\\") +
                                             kOtherRevision + "\\"}));
}

TEST(BracedGuid, AcceptsOnlyTheBracedForm) {
  EXPECT_TRUE(isBracedGuid(kProduct));
  EXPECT_TRUE(isBracedGuid("{7b4d1e6f-2c3a-4d8e-af9b-1a2b3c4d5e6f}"));
  for (const char* text :
       {"", "{}", "7B4D1E6F-2C3A-4D8E-AF9B-1A2B3C4D5E6F", "{7B4D1E6F-2C3A-4D8E-AF9B-1A2B3C4D5E6G}",
        "{7B4D1E6F-2C3A-4D8E-AF9B-1A2B3C4D5E6F}\\..", "{..\\..\\Windows}"}) {
    EXPECT_FALSE(isBracedGuid(text)) << text;
  }
}

}  // namespace
}  // namespace brennic

#include "instances/instance_bootstrap.h"

#include <vector>

#include "installer/apply_changes.h"
#include "script/interpreter.h"
#include "script/path_text.h"
#include "script/text_case.h"
#include "script/text_lines.h"
#include "script/variable_manager.h"

namespace brennic {

namespace {

// Build mode 3 takes its media, links and cached data from the installed
// instance.
constexpr int kBuildModeInstalledMedia = 3;

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string baseName(const std::string& fileName) {
  const std::size_t dot = fileName.rfind('.');
  return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

void setBootstrapVariable(TVariableManager& variables, std::string_view name,
                          std::string_view value) {
  SetVariable(variables, name, value, kContextBootstrap);
}

}  // namespace

bool isBracedGuid(std::string_view text) {
  static constexpr std::string_view kPattern = "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
  if (text.size() != kPattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (kPattern[i] == 'x' ? !isHexDigit(text[i]) : text[i] != kPattern[i]) return false;
  }
  return true;
}

InstanceBootstrap::InstanceBootstrap(const InstanceSystem& system, BootstrapSettings settings,
                                     BootstrapHooks hooks)
    : system_(system),
      settings_(std::move(settings)),
      hooks_(std::move(hooks)),
      identity_(settings_.scriptIdentity) {}

void InstanceBootstrap::invalidateCacheRoot() {
  roots_[0].valid = false;
  roots_[1].valid = false;
  installedLink_.valid = false;
}

std::string InstanceBootstrap::cacheRoot(const TVariableManager& variables, bool allUsers) {
  std::string overrideValue = GetVariable(variables, "OVERRIDECACHE");
  RootCache& cache = roots_[allUsers ? 1 : 0];
  if (cache.valid && cache.overrideValue == overrideValue) return cache.root;

  std::string root = findCacheRoot(overrideValue, allUsers, identity_.revisionCode);
  cache = RootCache{true, std::move(overrideValue), root};
  return root;
}

std::string InstanceBootstrap::findCacheRoot(const std::string& overrideValue, bool allUsers,
                                             std::string_view folderName) const {
  std::string root = overrideValue;
  // The registered folder is accepted only when it is the instance's own
  // folder; codes that are not GUIDs never reach the registry path.
  if (root.empty() && isBracedGuid(identity_.productCode)) {
    const std::string registered =
        withoutTrailingBackslash(system_.registeredCacheFolder(identity_.productCode));
    const std::string_view parent = folderPart(registered);
    if (!parent.empty() && equalsIgnoringAsciiCase(filePart(registered), folderName)) {
      root = parent;
    }
  }
  if (root.empty()) root = system_.applicationDataFolder(allUsers);
  return withTrailingBackslash(root);
}

std::string InstanceBootstrap::defaultTarget() const {
  std::string folder =
      system_.isAdministrator() ? system_.programFilesFolder() : system_.documentsParentFolder();
  if (folder.empty()) folder = system_.documentsParentFolder();
  return withTrailingBackslash(folder) + identity_.title + "\\";
}

void InstanceBootstrap::run(TVariableManager& variables) {
  invalidateCacheRoot();
  identity_ = settings_.scriptIdentity;

  // Started from its own cache: the identities come from "instance.dat". A
  // file whose codes are not GUIDs is not trusted to name folders.
  const std::optional<std::string> instanceFile =
      system_.readTextFile(settings_.engineFolder + "instance.dat");
  runsFromCache_ = instanceFile.has_value();
  if (instanceFile) {
    const std::vector<std::string_view> lines = splitLines(*instanceFile);
    if (lines.size() >= 3 && isBracedGuid(lines[0]) && isBracedGuid(lines[1])) {
      identity_ =
          InstanceIdentity{std::string(lines[0]), std::string(lines[1]), std::string(lines[2])};
    }
  }
  setBootstrapVariable(variables, "PRODUCTCODE", identity_.productCode);
  setBootstrapVariable(variables, "REVISIONCODE", identity_.revisionCode);

  const bool administrator = system_.isAdministrator();
  const std::string cacheFolder =
      cacheRoot(variables, administrator) + identity_.revisionCode + "\\";
  setBootstrapVariable(variables, "UNINSTALLLINK", cacheFolder + settings_.engineFileName);
  setBootstrapVariable(variables, "ENGINECACHE", cacheFolder);
  // Build mode 2 keeps the data folder inside the cache folder.
  setBootstrapVariable(variables, "DATADIR",
                       settings_.buildMode == 2 ? cacheFolder : settings_.dataFolder);

  bool installed = false;
  bool needsUpgrade = false;
  if (isBracedGuid(identity_.productCode)) {
    installed = system_.productState(identity_.productCode) == kProductStateInstalled;
    if (installed) {
      const std::optional<std::string> packageCode =
          system_.installedPackageCode(identity_.productCode);
      needsUpgrade = packageCode && !equalsIgnoringAsciiCase(*packageCode, identity_.revisionCode);
    }
  }
  setBootstrapVariable(variables, "NEEDSUPGRADE", BoolText(needsUpgrade));
  // A command-line value of NEEDSUPGRADE may stand.
  const bool maintenance = GetVariable(variables, "NEEDSUPGRADE") == "FALSE" && installed;
  setBootstrapVariable(variables, "MAINTENANCE", BoolText(maintenance));

  const std::string readFolder = instanceCacheFolderForReading(variables);
  if (maintenance) {
    if (hooks_.loadMaintenanceData) hooks_.loadMaintenanceData(readFolder);
  } else {
    if (hooks_.resetComponents) hooks_.resetComponents();
    if (hooks_.clearPropertyRecord) hooks_.clearPropertyRecord();
    setBootstrapVariable(variables, "TARGETDIR", defaultTarget());
    setBootstrapVariable(variables, "STARTMENU", identity_.title);
    setBootstrapVariable(variables, "ALLUSERS", BoolText(administrator));
    const std::string dataFile = readFolder + baseName(settings_.engineFileName) + ".dat";
    if (hooks_.readInstanceData && system_.fileExists(dataFile)) hooks_.readInstanceData(dataFile);
  }
  if (settings_.loadOldData && GetVariable(variables, "NEEDSUPGRADE") != "FALSE" &&
      hooks_.readOldInstanceData) {
    if (const std::optional<std::string> oldData = oldInstanceDataFile()) {
      hooks_.readOldInstanceData(*oldData);
    }
  }

  const bool newInstance = !runsFromCache_ && (IsTrue(GetVariable(variables, "MAINTENANCE")) ||
                                               IsTrue(GetVariable(variables, "NEEDSUPGRADE")));
  setBootstrapVariable(variables, "NEWINSTANCE", BoolText(newInstance));
}

std::optional<std::string> InstanceBootstrap::oldInstanceDataFile() const {
  if (!isBracedGuid(identity_.productCode)) return std::nullopt;
  const std::string registered = system_.registeredCacheFolder(identity_.productCode);
  if (registered.empty()) return std::nullopt;
  const std::string folder = withTrailingBackslash(registered);
  std::vector<std::string> names = system_.dataFileNames(folder);
  std::erase_if(
      names, [](const std::string& name) { return equalsIgnoringAsciiCase(name, "instance.dat"); });
  if (names.size() == 1) return folder + names.front();
  // Several: the one that has the whole cached set beside it.
  for (const std::string& name : names) {
    const std::string base = folder + baseName(name);
    if (system_.fileExists(base + ".exe") && system_.fileExists(base + ".res") &&
        system_.fileExists(base + ".msi") && system_.fileExists(base + ".par")) {
      return folder + name;
    }
  }
  return std::nullopt;
}

void InstanceBootstrap::transform(TVariableManager& variables, const std::string& productCode,
                                  const std::string& revisionCode) {
  settings_.scriptIdentity.productCode = productCode;
  settings_.scriptIdentity.revisionCode = revisionCode;
  run(variables);
}

std::string InstanceBootstrap::instanceCacheFolderForReading(const TVariableManager& variables) {
  std::string folderName;
  if (settings_.buildMode == kBuildModeInstalledMedia) {
    folderName = installedInstanceFolderName(variables);
  }
  return folderForReading(variables, folderName.empty() ? identity_.revisionCode : folderName);
}

std::string InstanceBootstrap::folderForReading(const TVariableManager& variables,
                                                const std::string& folderName) {
  const auto root = [&](bool allUsers) {
    if (folderName == identity_.revisionCode) return cacheRoot(variables, allUsers);
    return findCacheRoot(GetVariable(variables, "OVERRIDECACHE"), allUsers, folderName);
  };
  const std::string dataName = baseName(settings_.engineFileName) + ".dat";
  const std::string userFolder = root(false) + folderName + "\\";
  if (system_.fileExists(userFolder + dataName)) return userFolder;
  return root(true) + folderName + "\\";
}

std::string InstanceBootstrap::installedInstanceFolderName(
    const TVariableManager& variables) const {
  std::string title = GetVariable(variables, "TITLE");
  // The bootstrap runs before TITLE is set; the entry then bears the
  // instance's own title.
  if (title.empty()) title = identity_.title;
  for (const bool allUsers : {false, true}) {
    const std::string folder = uninstallerFolder(system_.uninstallString(allUsers, title));
    if (folder.empty()) continue;
    const std::string name(filePart(withoutTrailingBackslash(folder)));
    // A name that is not a single folder never leads outside the cache roots.
    return name == "." || name == ".." ? std::string() : name;
  }
  return {};
}

void InstanceBootstrap::preparePatch(TVariableManager& variables) {
  if (settings_.patchFile.empty() || !system_.fileExists(settings_.patchFile)) return;
  const std::string folderName = installedInstanceFolderName(variables);
  if (folderName.empty()) return;
  patchedInstanceFolder_ = folderForReading(variables, folderName);
  if (hooks_.loadMaintenanceData) hooks_.loadMaintenanceData(patchedInstanceFolder_);
}

void InstanceBootstrap::checkCacheOverride(TVariableManager& variables) {
  const std::string requested = GetVariable(variables, "OVERRIDECACHE");
  if (requested.empty() || requested == appliedOverride_) return;
  const std::optional<std::vector<std::string>> created =
      system_.createFolders(withoutTrailingBackslash(requested));
  if (!created) {
    SetVariable(variables, "OVERRIDECACHE", "", kContextFailedCacheOverride);
    appliedOverride_.reset();
    return;
  }
  const std::string folder = withTrailingBackslash(requested);
  // The applied location stands even over a command-line value.
  SetVariable(variables, "OVERRIDECACHE", folder, kContextInjectOverride);
  run(variables);
  appliedOverride_ = folder;
  // The check only proves the location usable; it leaves nothing behind.
  for (auto it = created->rbegin(); it != created->rend(); ++it) system_.removeFolder(*it);
}

void InstanceBootstrap::refreshLinks(TVariableManager& variables) {
  const bool allUsers = IsTrue(GetVariable(variables, "ALLUSERS"));
  if (settings_.buildMode == kBuildModeInstalledMedia) {
    const std::string title = GetVariable(variables, "TITLE");
    if (!installedLink_.valid || installedLink_.allUsers != allUsers ||
        installedLink_.title != title) {
      installedLink_ = InstalledLink{true, allUsers, title,
                                     uninstallerPath(system_.uninstallString(allUsers, title))};
    }
    const std::string& engine = installedLink_.engine;
    const std::string_view folder = folderPart(engine);
    SetVariable(variables, "UNINSTALLLINK", engine, kContextInitialization);
    SetVariable(variables, "ENGINECACHE", folder.empty() ? "" : withTrailingBackslash(folder),
                kContextInitialization);
    return;
  }
  const std::string cacheFolder = cacheRoot(variables, allUsers) + identity_.revisionCode + "\\";
  SetVariable(variables, "UNINSTALLLINK", cacheFolder + settings_.engineFileName,
              kContextInitialization);
  SetVariable(variables, "ENGINECACHE", cacheFolder, kContextInitialization);
}

void attachInstanceBootstrap(InstanceBootstrap& bootstrap, TVariableManager& variables,
                             InterpreterServices& services) {
  services.bootstrap = [&bootstrap, &variables] { bootstrap.run(variables); };
  services.checkCacheOverride = [&bootstrap, &variables] {
    bootstrap.checkCacheOverride(variables);
  };
  services.refreshInstanceLinks = [&bootstrap, &variables] { bootstrap.refreshLinks(variables); };
}

}  // namespace brennic

#include "instances/instance_cache.h"

#include "components/component_lists.h"
#include "installer/installer_state.h"
#include "installer/value_normalisation.h"
#include "instances/instance_bootstrap.h"
#include "instances/instance_data.h"
#include "script/commands/remembered_variables.h"
#include "script/path_text.h"
#include "script/run_context.h"
#include "script/text_case.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

constexpr int kBuildModeWebMedia = 2;
constexpr std::string_view kAdvertisedFolder = "__ad";
constexpr std::string_view kInstanceFile = "instance.dat";
constexpr std::string_view kArchiveLibrary = "vek.lib";
constexpr std::string_view kSetupBitmap = "setup.bmp";
constexpr std::string_view kContextCache = "Instance Cache";

const char* const kProductInformationValues[] = {"Publisher", "Contact", "HelpLink",
                                                 "URLUpdateInfo", "Comments"};

std::string variable(const RunContext& run, std::string_view name) {
  return GetVariable(run.variables(), name);
}

bool samePath(std::string_view a, std::string_view b) { return equalsIgnoringAsciiCase(a, b); }

}  // namespace

InstanceCache::InstanceCache(InstanceBootstrap& bootstrap, CacheSystem& system,
                             CacheSettings settings)
    : bootstrap_(bootstrap), system_(system), settings_(std::move(settings)) {}

std::string InstanceCache::baseName() const {
  const std::string& name = settings_.engineFileName;
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

bool InstanceCache::compressed(const RunContext& run) const {
  return IsTrue(variable(run, "ZETH_COMPRESS_INSTALLER_CACHE"));
}

void InstanceCache::afterApplyChanges(RunContext& run, AppliedChange change) {
  const bool allUsers = IsTrue(variable(run, "ALLUSERS"));
  const std::string cacheRoot = bootstrap_.cacheRoot(run.variables(), allUsers);
  const std::string cacheFolder = cacheRoot + bootstrap_.identity().revisionCode + "\\";
  const std::string advertised = cacheFolder + std::string(kAdvertisedFolder);
  if (change == AppliedChange::kAdvertise) {
    system_.createFolderTree(advertised);
    system_.setCompression(advertised, compressed(run));
  } else {
    system_.removeEmptyFolder(advertised);
  }

  if (change == AppliedChange::kRemove) {
    removeCache(cacheFolder);
    removeRegistration(run);
  } else {
    writeCache(run, cacheFolder);
    removeReplacedCache(IsTrue(variable(run, "ALLUSERS")), cacheFolder);
    registerInstance(run, cacheRoot, cacheFolder);
  }
  // The registered folder now names (or no longer names) this cache.
  bootstrap_.invalidateCacheRoot();
}

void InstanceCache::removeCache(const std::string& cacheFolder) {
  if (settings_.buildMode == kBuildModeWebMedia) {
    system_.deleteFile(cacheFolder + bootstrap_.identity().productCode);
  }
  const std::string folder = withoutTrailingBackslash(cacheFolder);
  system_.deleteTree(folder);
  removed_ = true;
  if (!system_.folderExists(folder)) return;

  // The engine runs from the folder: move it aside under a free name and
  // let the next restart delete what could not go now.
  for (int n = 0; n < 1000; ++n) {
    const std::string moved =
        folder.substr(0, folder.size() - filePart(folder).size()) + "~" + std::to_string(n);
    if (system_.folderExists(moved) || system_.fileExists(moved)) continue;
    if (!system_.moveFolder(folder, moved)) return;
    const std::string movedFolder = moved + "\\";
    system_.deleteAtRestart(movedFolder + settings_.engineFileName);
    system_.deleteAtRestart(movedFolder + std::string(kArchiveLibrary));
    system_.deleteAtRestart(moved);
    return;
  }
}

std::string InstanceCache::parFileText(RunContext& run) const {
  // Secret values went to the installer on its command line only; the cache
  // keeps no copy of them.
  const std::vector<std::string>& texts = run.state<InstallerState>().record.texts();
  PropertyRecord kept;
  for (std::size_t i = 0; i + 1 < texts.size(); i += 2) {
    bool secret = false;
    for (const std::string& name : settings_.secretProperties) {
      secret = secret || equalsIgnoringAsciiCase(name, texts[i]);
    }
    if (!secret) kept.record(texts[i], texts[i + 1]);
  }
  return kept.parFileText();
}

void InstanceCache::writeCache(RunContext& run, const std::string& cacheFolder) {
  const std::string folder = withoutTrailingBackslash(cacheFolder);
  system_.createFolderTree(folder);
  system_.setCompression(folder, compressed(run));
  const InstanceIdentity& identity = bootstrap_.identity();
  if (settings_.buildMode == kBuildModeWebMedia) {
    system_.writeFile(cacheFolder + identity.productCode, "");
  }

  const std::string base = baseName();
  const std::string& beside = settings_.engineFolder;
  const std::string& rewritten = run.state<InstallerState>().rewrittenPackagePath;
  const std::vector<std::pair<std::string, std::string>> copies = {
      {settings_.enginePath, cacheFolder + settings_.engineFileName},
      {rewritten.empty() ? beside + base + ".msi" : rewritten, cacheFolder + base + ".msi"},
      {beside + base + ".res", cacheFolder + base + ".res"},
      {beside + std::string(kArchiveLibrary), cacheFolder + std::string(kArchiveLibrary)},
      {beside + std::string(kSetupBitmap), cacheFolder + std::string(kSetupBitmap)},
  };
  for (const auto& [from, to] : copies) {
    // A maintenance run started from the cache finds its files in place.
    if (!samePath(from, to) && system_.fileExists(from)) system_.copyFile(from, to);
  }

  RunInstanceVariables variables(run.variables(), run.state<RememberedVariables>(),
                                 std::string(kContextCache));
  const std::string dataFolderLine = system_.shortPath(variable(run, "DATADIR"));
  system_.writeFile(cacheFolder + base + ".dat",
                    formatInstanceData(captureInstanceData(run.state<ComponentLists>(), variables,
                                                           dataFolderLine)));
  system_.writeFile(cacheFolder + base + ".par", parFileText(run));
  const std::string language = variable(run, "LANGUAGE");
  if (language.empty()) {
    system_.deleteFile(cacheFolder + base + ".lan");
  } else {
    system_.writeFile(cacheFolder + base + ".lan", language + "\r\n");
  }
  written_ = true;
}

void InstanceCache::removeReplacedCache(bool allUsers, const std::string& cacheFolder) {
  const std::string previous = withoutTrailingBackslash(system_.registryText(
      allUsers, std::string(kInstanceRegistryKey) + bootstrap_.identity().productCode, ""));
  // Only a cache folder of ours, named by a revision code, is ever removed.
  if (previous.empty() || !isBracedGuid(filePart(previous)) ||
      samePath(previous, withoutTrailingBackslash(cacheFolder))) {
    return;
  }
  system_.deleteTree(previous);
}

void InstanceCache::registerInstance(RunContext& run, const std::string& cacheRoot,
                                     const std::string& cacheFolder) {
  const bool allUsers = IsTrue(variable(run, "ALLUSERS"));
  const InstanceIdentity& identity = bootstrap_.identity();
  const std::string title = variable(run, "TITLE");
  const std::string engine = cacheFolder + settings_.engineFileName;

  system_.writeRegistryText(allUsers, std::string(kUninstallKey) + identity.productCode,
                            "UninstallString", "\"" + cacheFolder + baseName() + ".exe\"");

  const std::string entry = std::string(kUninstallKey) + title;
  system_.writeRegistryText(allUsers, entry, "DisplayIcon", engine);
  system_.writeRegistryText(allUsers, entry, "DisplayName", title);
  system_.writeRegistryText(allUsers, entry, "UninstallString",
                            "\"" + engine + "\" REMOVE=TRUE MODIFY=FALSE");
  system_.writeRegistryText(allUsers, entry, "ModifyPath", "\"" + engine + "\"");
  for (std::size_t i = 0; i < std::size(kProductInformationValues); ++i) {
    const std::string value =
        i < settings_.productInformation.size() ? settings_.productInformation[i] : "";
    system_.writeRegistryText(allUsers, entry, kProductInformationValues[i], value);
  }
  system_.writeRegistryText(allUsers, entry, "InstallLocation",
                            normaliseInstallerValue(run.variables(), variable(run, "TARGETDIR")));

  system_.writeRegistryText(allUsers, std::string(kInstanceRegistryKey) + identity.productCode, "",
                            cacheRoot + identity.revisionCode + "\\");
  system_.writeFile(
      cacheFolder + std::string(kInstanceFile),
      identity.productCode + "\r\n" + identity.revisionCode + "\r\n" + title + "\r\n");
}

void InstanceCache::removeRegistration(RunContext& run) {
  const std::string entry = std::string(kUninstallKey) + variable(run, "TITLE");
  const std::string instanceKey =
      std::string(kInstanceRegistryKey) + bootstrap_.identity().productCode;
  for (const bool allUsers : {true, false}) system_.deleteRegistryKey(allUsers, entry);
  for (const bool allUsers : {true, false}) system_.deleteRegistryKey(allUsers, instanceKey);
}

void InstanceCache::refreshAtScriptEnd(RunContext& run) {
  if (removed_) return;
  const std::string cacheFolder = bootstrap_.instanceCacheFolderForReading(run.variables());
  const std::string folder = withoutTrailingBackslash(cacheFolder);
  if (system_.folderExists(folder)) {
    system_.setHidden(folder);
    system_.setCompression(folder, compressed(run));
  }
  RunInstanceVariables variables(run.variables(), run.state<RememberedVariables>(),
                                 std::string(kContextCache));
  if (variables.persistedNames().empty()) return;
  const std::string dataFile = cacheFolder + baseName() + ".dat";
  if (written_) {
    system_.createFolderTree(folder);
    system_.writeFile(dataFile, formatInstanceData(captureInstanceData(
                                    run.state<ComponentLists>(), variables,
                                    system_.shortPath(variable(run, "DATADIR")))));
    return;
  }
  const std::optional<std::string> existing = system_.readFile(dataFile);
  if (!existing) return;
  try {
    system_.writeFile(dataFile, refreshedInstanceData(*existing, variables));
  } catch (const InstanceDataError&) {
    // A damaged file stays as it was; the next full write replaces it.
  }
}

}  // namespace brennic

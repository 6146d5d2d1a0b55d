#include "installer/apply_changes.h"

#include <stdexcept>

#include "installer/install_type_commands.h"
#include "installer/installer_state.h"
#include "installer/instance_follow_up.h"
#include "installer/value_normalisation.h"
#include "localization/language_table.h"
#include "localization/message_table.h"
#include "script/compiled_script.h"
#include "script/handler_context.h"
#include "script/host.h"
#include "script/path_text.h"
#include "script/progress_dialogs.h"
#include "script/run_context.h"
#include "script/variable_manager.h"
#include "system/sixty_four_bit_mode.h"

namespace brennic {
namespace {

constexpr int kBuildModeWebMedia = 2;
constexpr int kBuildModeInstalledMedia = 3;
constexpr std::string_view kDataSubfolder = "data\\";
constexpr std::string_view kAdvertisedMarker = "__ad";

std::string variable(const HandlerContext& context, std::string_view name) {
  return GetVariable(context.variables(), name);
}

InstallerEnvironment& environmentOf(const HandlerContext& context) {
  InstallerEnvironment* environment = context.run().find<InstallerEnvironment>();
  if (environment == nullptr || environment->system == nullptr) {
    throw std::logic_error("the installer commands run without an installer system");
  }
  return *environment;
}

class ApplyCommand {
 public:
  ApplyCommand(HandlerContext& context, bool patch)
      : context_(context),
        environment_(environmentOf(context)),
        system_(*environment_.system),
        patch_(patch),
        mediaMarker_(context.script().sections().productCode),
        buildMode_(context.script().sections().buildMode) {}

  void run() {
    resultName_ = referencedName(context_.parameter(patch_ ? 1 : 2));
    if (!patch_) {
      install_ = IsTrue(context_.parameter(3));
      remove_ = IsTrue(context_.parameter(4));
      if (!context_.run().state<ProgressDialogsLink>().dialogs->hasCurrentDialog()) {
        throw ScriptRuntimeError(std::string(kNoProgressDialogMessage));
      }
    }
    dataFolder_ = variable(context_, "DATADIR");
    instanceFolder_ = installedInstanceFolder();
    if (!mediaFoundOrNotNeeded() && !locateMedia()) return;

    InstallerState& state = context_.run().state<InstallerState>();
    state.setAndRecord("MSINTEMP", variable(context_, "TEMPDIR"));
    const InstallerRunResult result = runInstaller(state);
    if (result.packageRewritten) state.rewrittenPackagePath = environment_.installerDatabasePath;
    report(result);
    const bool succeeded = result.outcome == InstallerOutcome::kSuccess ||
                           result.outcome == InstallerOutcome::kSuccessReboot;
    if (!patch_ && succeeded) {
      context_.run().state<InstanceFollowUpLink>().followUp->afterApplyChanges(context_.run(),
                                                                               appliedChange());
    }
  }

 private:
  bool holdsMedia(const std::string& folder) const {
    return !folder.empty() && system_.fileExists(withTrailingBackslash(folder) + mediaMarker_);
  }

  std::string installedInstanceFolder() const {
    const bool allUsers = IsTrue(variable(context_, "ALLUSERS"));
    std::string folder =
        uninstallerFolder(system_.uninstallString(allUsers, variable(context_, "TITLE")));
    if (!environment_.sourcesFolder.empty()) {
      folder = withTrailingBackslash(environment_.sourcesFolder);
    }
    if (buildMode_ == kBuildModeInstalledMedia && !holdsMedia(folder) && holdsMedia(dataFolder_)) {
      folder = dataFolder_;
    }
    return folder;
  }

  bool mediaFoundOrNotNeeded() const {
    if (holdsMedia(buildMode_ == kBuildModeInstalledMedia ? instanceFolder_ : dataFolder_)) {
      return true;
    }
    // A first installation carries its own data; web media are fetched; a
    // removal or an advertisement needs none.
    if (!patch_ && !IsTrue(variable(context_, "MAINTENANCE"))) return true;
    if (buildMode_ == kBuildModeWebMedia) return true;
    return !patch_ && !install_;
  }

  // Asks for the sources until the user picks a folder that holds them;
  // false (and CANCEL) when the user gives up or the run is silent.
  bool locateMedia() {
    while (!IsTrue(variable(context_, "SILENT"))) {
      const auto chosen = system_.browseForFolder(messageText(kMsgLocateOriginalSources));
      if (!chosen) break;
      const std::string folder = withTrailingBackslash(*chosen);
      for (const std::string& candidate : {folder, folder + std::string(kDataSubfolder)}) {
        if (holdsMedia(candidate)) {
          dataFolder_ = candidate;
          SetVariable(context_.variables(), "DATADIR", dataFolder_,
                      actionContext(context_.commandName()));
          return true;
        }
      }
    }
    SetVariable(context_.variables(), "LASTERROR", messageText(kMsgOriginalSourcesNotFound),
                actionContext(context_.commandName()));
    context_.setResult(resultName_, "CANCEL");
    return false;
  }

  InstallerRunResult runInstaller(InstallerState& state) {
    const TVariableManager& variables = context_.variables();
    InstallerRunRequest request;
    request.patch = patch_;
    request.install = !patch_ && install_;
    request.advertise = !patch_ && !install_ && !remove_;
    request.packagePath = environment_.installerDatabasePath;
    if (patch_) {
      request.packagePath = patchPackagePath(request.packagePath);
    } else {
      const std::string language = variable(context_, "LANGUAGE");
      if (!language.empty()) {
        state.pending.set("ProductLanguage", LanguageIdOf(language));
        system_.applyLocalisedEdits(request.packagePath, state);
      }
      request.dialogDefinitionPath =
          withTrailingBackslash(variable(context_, "SUPPORTDIR")) + context_.parameter(1) + ".dfm";
      request.pending = std::move(state.pending);
      state.pending.clear();
      request.identity.regenerateComponentIds = state.newInstance && !state.componentIdsRegenerated;
      request.identity.newInstance = state.newInstance;
      state.componentIdsRegenerated = state.componentIdsRegenerated || state.newInstance;
    }
    request.productCode = variable(context_, "PRODUCTCODE");
    request.identity.productCode = request.productCode;
    request.identity.revisionCode = variable(context_, "REVISIONCODE");
    request.installLocation = normaliseInstallerValue(variables, variable(context_, "TARGETDIR"));
    request.propertyRecord = state.record.texts();
    std::vector<std::string> listed;
    variables.ListAll(listed);
    for (std::size_t i = 0; i + 1 < listed.size(); i += 2) {
      request.variables.emplace_back(listed[i], listed[i + 1]);
    }
    request.sourceFolder = dataFolder_;
    request.patchSourceFolder = instanceFolder_;
    request.sixtyFourBitMode = sixtyFourBitMode();
    const std::string cacheFolder = variable(context_, "ENGINECACHE");
    request.advertisedMarker =
        !cacheFolder.empty() &&
        system_.folderExists(withTrailingBackslash(cacheFolder) + std::string(kAdvertisedMarker));
    request.logPath = variable(context_, "LOGGED");
    request.secretNames = secretPropertyNames(context_.script());
    Host& host = context_.host();
    const std::int64_t now = host.now();
    request.startedAt = host.dateText(now) + " " + host.timeText(now);
    return system_.runInstaller(context_.run(), host, std::move(request), !patch_);
  }

  static std::string patchPackagePath(const std::string& package) {
    const std::size_t dot = package.rfind('.');
    const std::size_t folderEnd = package.find_last_of("\\:");
    if (dot == std::string::npos || (folderEnd != std::string::npos && dot < folderEnd)) {
      return package + ".msp";
    }
    return package.substr(0, dot) + ".msp";
  }

  void report(const InstallerRunResult& result) {
    const std::string writer = actionContext(context_.commandName());
    if (!result.errorText.empty()) {
      SetVariable(context_.variables(), "LASTERROR", result.errorText, writer);
    }
    if (result.outcome == InstallerOutcome::kSuccessReboot) {
      SetVariable(context_.variables(), "REBOOTCOMPUTER", "TRUE", writer);
    }
    context_.setResult(resultName_, outcomeText(result.outcome));
  }

  static std::string_view outcomeText(InstallerOutcome outcome) {
    switch (outcome) {
      case InstallerOutcome::kSuccess:
        return "COMPLETE";
      case InstallerOutcome::kSuccessReboot:
        return "REBOOT";
      case InstallerOutcome::kCancelled:
        return "CANCEL";
      case InstallerOutcome::kFailed:
        break;
    }
    return "ERROR";
  }

  AppliedChange appliedChange() const {
    if (install_) return AppliedChange::kInstall;
    return remove_ ? AppliedChange::kRemove : AppliedChange::kAdvertise;
  }

  HandlerContext& context_;
  InstallerEnvironment& environment_;
  InstallerSystem& system_;
  const bool patch_;
  const std::string mediaMarker_;
  const int buildMode_;
  std::string resultName_;
  bool install_ = false;
  bool remove_ = false;
  std::string dataFolder_;
  std::string instanceFolder_;
};

// Apply Changes: 1 progress dialog name, 2 result variable (may be empty),
// 3 install flag, 4 remove flag (raw). Writes the result variable
// (COMPLETE, REBOOT, CANCEL, ERROR), LASTERROR on error, REBOOTCOMPUTER on
// REBOOT.
void applyChangesCommand(HandlerContext& context) { ApplyCommand(context, false).run(); }

// Apply Patch: 1 result variable (may be empty). Runs the patch package
// beside the product's package; writes as Apply Changes.
void applyPatchCommand(HandlerContext& context) { ApplyCommand(context, true).run(); }

constexpr CommandEntry kCommands[] = {
    {"Apply Changes", applyChangesCommand},
    {"Apply Patch", applyPatchCommand},
};

}  // namespace

std::string uninstallerPath(std::string_view uninstallString) {
  std::string text(uninstallString);
  if (const std::size_t quote = text.find('"'); quote != std::string::npos) text.erase(quote, 1);
  if (const std::size_t quote = text.find('"'); quote != std::string::npos) text.erase(quote);
  return text;
}

std::string uninstallerFolder(std::string_view uninstallString) {
  const std::string text = uninstallerPath(uninstallString);
  const std::string_view folder = folderPart(text);
  return folder.empty() ? std::string() : withTrailingBackslash(folder);
}

std::span<const CommandEntry> applyCommands() { return kCommands; }

}  // namespace brennic

#include "engine/script_wiring.h"

#include <windows.h>

#include "components/component_commands.h"
#include "components/component_lists.h"
#include "engine/dialog_preloading.h"
#include "engine/package_names.h"
#include "engine/predefined_variables.h"
#include "installer/install_type_commands.h"
#include "installer/installer_wiring_win32.h"
#include "installer/instance_follow_up.h"
#include "installer/package_edits.h"
#include "instances/instance_bootstrap.h"
#include "instances/instance_cache.h"
#include "instances/instance_cache_system_win32.h"
#include "instances/instance_commands.h"
#include "instances/instance_run_hooks.h"
#include "instances/instance_system_win32.h"
#include "localization/language_choice.h"
#include "localization/localization_wiring.h"
#include "localization/translation_tables.h"
#include "localization/wizard_caption.h"
#include "media/extract_command.h"
#include "platform/file_contents.h"
#include "platform/file_system.h"
#include "platform/security.h"
#include "script/commands/variable_commands.h"
#include "script/compiled_script.h"
#include "script/dispatch_table.h"
#include "script/host_win32.h"
#include "script/interpreter.h"
#include "script/path_text.h"
#include "script/progress_dialogs.h"
#include "script/progress_publishing.h"
#include "script/run_context.h"
#include "script/text_lines.h"
#include "script/variable_manager.h"
#include "system/default_view_registry_win32.h"
#include "system/resume_entries.h"
#include "system/system_wiring.h"
#include "ui/runtime/dialog_commands.h"
#include "ui/runtime/dialog_runtime.h"
#include "ui/runtime/interaction_commands.h"
#include "ui/win32/dialog_platform_win32.h"
#include "ui/win32/dialog_surface_win32.h"
#include "ui/win32/image_list_pool_win32.h"
#include "ui/win32/interaction_platform_win32.h"
#include "ui/win32/language_form_win32.h"

namespace brennic {
namespace {

constexpr char kWindowsVersionKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";

class TraceLogAdapter final : public TraceLogSink {
 public:
  explicit TraceLogAdapter(TraceLog& log) : log_(log) {}
  void write(std::string_view line) override { log_.write(line); }

 private:
  TraceLog& log_;
};

PredefinedValues predefinedValues(const CompiledScript& script, const StartupValues& values,
                                  const Host& host) {
  PredefinedValues predefined;
  predefined.title = script.sections().title;
  predefined.version = script.sections().version;
  predefined.publisher = script.sections().publisher;
  predefined.engineFile = values.engineFile;
  predefined.engineFolder = values.engineFolder;
  predefined.temporaryFolder = values.temporaryFolder;
  predefined.supportFolder = values.supportFolder;
  predefined.installerDatabasePath = values.installerDatabasePath;
  predefined.commandLine = values.commandLine;
  predefined.administrator = platform::isAdministratorsMember();
  predefined.registeredOwner = readDefaultViewText(HKEY_LOCAL_MACHINE, kWindowsVersionKey,
                                                   "RegisteredOwner", "RegisteredOwner");
  predefined.registeredOrganization = readDefaultViewText(
      HKEY_LOCAL_MACHINE, kWindowsVersionKey, "RegisteredOrganization", "RegisteredOrganization");
  const std::int64_t now = host.now();
  predefined.dateText = host.dateText(now);
  predefined.timeText = host.timeText(now);
  return predefined;
}

BootstrapSettings bootstrapSettings(const CompiledScript& script, const StartupValues& values) {
  const ScriptSections& sections = script.sections();
  BootstrapSettings settings;
  settings.scriptIdentity = {sections.productCode, sections.revisionCode, sections.title};
  settings.engineFolder = values.engineFolder;
  settings.engineFileName = filePart(values.engineFile);
  settings.dataFolder = values.dataFolder;
  const EngineLocation engine = engineLocationOf(values.engineFile);
  settings.patchFile = engine.folder + engine.stem + ".msp";
  settings.buildMode = sections.buildMode;
  settings.loadOldData = script.substituteCompilerVariables("#LOADOLDDATA#") == "TRUE";
  return settings;
}

CacheSettings cacheSettings(const CompiledScript& script, const StartupValues& values) {
  const ScriptSections& sections = script.sections();
  CacheSettings settings;
  settings.enginePath = values.engineFile;
  settings.engineFolder = values.engineFolder;
  settings.engineFileName = std::string(filePart(values.engineFile));
  settings.buildMode = sections.buildMode;
  settings.productInformation = {sections.publisher, sections.contact, sections.helpLink,
                                 sections.updateLink, sections.comments};
  settings.secretProperties = secretPropertyNames(script);
  return settings;
}

LanguageChoiceSettings languageChoiceSettings(const CompiledScript& script,
                                              const StartupValues& values) {
  const ScriptSections& sections = script.sections();
  const EngineLocation engine = engineLocationOf(values.engineFile);
  LanguageChoiceSettings settings;
  settings.supportFolder = withTrailingBackslash(values.supportFolder);
  settings.productTitle = sections.title;
  settings.promptOn = sections.languagePrompt == "TRUE";
  settings.defaultLanguage = sections.defaultLanguage;
  settings.patchFile = engine.folder + engine.stem + ".msp";
  return settings;
}

// The first line of the installed instance's language file (cache folder +
// engine stem + ".lan"), which the last installation wrote.
std::optional<std::string> savedInstanceLanguage(const std::string& cacheFolder,
                                                 const std::string& engineFile) {
  const std::string path =
      withTrailingBackslash(cacheFolder) + engineLocationOf(engineFile).stem + ".lan";
  const platform::FileContents contents = platform::readFileContents(path);
  if (contents.status != platform::FileReadStatus::kRead) return std::nullopt;
  const std::vector<std::string_view> lines = splitLines(contents.bytes);
  if (lines.empty()) return std::nullopt;
  return std::string(lines.front());
}

}  // namespace

struct ScriptWiring::Parts {
  Parts(TraceLog& log, const CompiledScript& script, const StartupValues& values, RunContext& run,
        const Host& host)
      : predefined(predefinedValues(script, values, host)),
        logSink(log),
        instance(instanceSystem, bootstrapSettings(script, values),
                 runBootstrapHooks(run, script.sections().componentSizes, values.engineStem)),
        cache(instance, cacheSystem, cacheSettings(script, values)) {}

  DispatchTable dispatch;
  const PredefinedValues predefined;
  TraceLogAdapter logSink;
  const Win32InstanceSystem instanceSystem;
  InstanceBootstrap instance;
  Win32CacheSystem cacheSystem;
  InstanceCache cache;
  ui::Win32LanguagePrompt languagePrompt;
  InterpreterServices services;
};

ScriptWiring::ScriptWiring(TraceLog& log, const CompiledScript& script, const StartupValues& values,
                           RunContext& run, const Host& host)
    : parts_(std::make_unique<Parts>(log, script, values, run, host)) {
  TVariableManager& variables = run.variables();
  DispatchTable& dispatch = parts_->dispatch;
  InterpreterServices& services = parts_->services;
  InstanceBootstrap& instance = parts_->instance;
  const PredefinedValues& predefined = parts_->predefined;

  dispatch.add(variableCommands());
  dispatch.add(componentCommands());
  dispatch.add(mediaCommands());
  wireSystemCommands(dispatch, services);
  wireLocalization(dispatch, services, variables, script);
  ui::wireDialogCommands(dispatch, services);
  ui::wireInteractionCommands(dispatch, services);

  InstallerWiring installer;
  installer.installerDatabasePath = values.installerDatabasePath;
  installer.sourcesFolder = values.commandLine.sourcesFolder;
  installer.services.log = &parts_->logSink;
  installer.services.publishProgress =
      [](TVariableManager& store, std::string_view text, std::int64_t minimum, std::int64_t maximum,
         std::int64_t position) { PublishProgress(store, text, minimum, maximum, position); };
  wireInstallerCommands(dispatch, services, run, script, std::move(installer));
  services.clearComponentLists = [&run, &script] {
    run.state<ComponentLists>().clear(script.sections().componentSizes);
  };
  services.definePredefinedComponent = [&run] { run.state<ComponentLists>().definePredefined(); };

  attachInstanceBootstrap(instance, variables, services);
  dispatch.add(instanceCommands());
  InstanceEnvironment& instances = run.emplace<InstanceEnvironment>();
  instances.bootstrap = &instance;
  instances.system = &parts_->instanceSystem;
  const EngineLocation engineLocation = engineLocationOf(values.engineFile);
  instances.patchPackagePath = engineLocation.folder + engineLocation.stem + ".msp";
  instances.newGuid = [] { return newGuidText(); };
  run.state<InstanceFollowUpLink>().followUp = &parts_->cache;
  services.refreshInstanceCache = [this, &run] { parts_->cache.refreshAtScriptEnd(run); };
  // The bootstrap may take the identity from the cache, so the entry to
  // clear is named after the product code it settled on.
  services.preparePatchAndMaintenance = [&instance, &variables] {
    instance.preparePatch(variables);
  };
  services.clearResumeEntries = [&instance] {
    clearResumeEntries(instance.identity().productCode);
  };
  services.log = &parts_->logSink;
  services.seedPreInitializationVariables = [&predefined](TVariableManager& store) {
    seedPreInitializationVariables(store, predefined);
  };
  services.seedInitializationVariables = [&predefined, &instance](TVariableManager& store) {
    seedInitializationVariables(store, predefined);
    // Started from its cache, the engine serves the instance "instance.dat"
    // names, whose title (a new instance's may differ from the script's)
    // names its uninstall entry.
    if (instance.runsFromCache()) {
      SetVariable(store, "TITLE", instance.identity().title, kContextInitialization);
    }
  };
  services.fileExists = [](const std::string& path) { return platform::fileExists(path); };
  LanguageChoiceSystem languageSystem;
  languageSystem.fileExists = services.fileExists;
  languageSystem.translationFiles = [](const std::string& folder) {
    return platform::fileNamesMatching(folder, std::string(kTranslationTextFilePrefix) + "*");
  };
  // A patch setup speaks the language of the instance it patches.
  languageSystem.savedLanguage = [&instance, &variables, engineFile = values.engineFile] {
    const std::string& patched = instance.patchedInstanceFolder();
    return savedInstanceLanguage(
        patched.empty() ? instance.instanceCacheFolderForReading(variables) : patched, engineFile);
  };
  languageSystem.prompt = &parts_->languagePrompt;
  services.chooseLanguage = [&variables, settings = languageChoiceSettings(script, values),
                             system = std::move(languageSystem)] {
    return ChooseLanguage(variables, processLanguageState(), settings, system);
  };
  services.commandLineOverrides = values.commandLine.overrides;
  services.liveSettingsChanged = [&log, &variables](const LiveSettings& settings) {
    log.setPath(settings.logPath);
    variables.setSilent(settings.silent);
    SetCaptionState(settings.captionTitle, settings.logoFlag);
  };
}

ScriptWiring::~ScriptWiring() = default;

const DispatchTable& ScriptWiring::dispatch() const { return parts_->dispatch; }

const InterpreterServices& ScriptWiring::services() const { return parts_->services; }

namespace {

// Gives the run its dialog runtime over the real windows, with the dialogs
// start-up read, and lets the host's loop serve the dialogs' keys.
ui::DialogRuntime& attachDialogs(RunContext& run, Win32Host& host,
                                 ui::Win32DialogSurfaceFactory& surfaces,
                                 ui::Win32DialogPlatform& platform, const StartupValues& values,
                                 DialogPreloads& preloads) {
  auto& dialogs = run.emplace<ui::DialogRuntime>(run, surfaces, platform);
  dialogs.InitDialogs(values.supportFolder);
  for (PreloadedDialog& preloaded : preloads.takeDialogs()) {
    dialogs.adopt(preloaded.key, std::move(preloaded.files));
  }
  run.state<ProgressDialogsLink>().dialogs = &dialogs;
  host.preTranslate = [&surfaces](MSG& message) { return surfaces.preTranslateMessage(message); };
  return dialogs;
}

// Message boxes, balloons and the tray icon; a click on the icon brings the
// wizard back.
void attachInteraction(RunContext& run, ui::TImageListPool& pool,
                       ui::Win32InteractionPlatform& interaction, ui::DialogRuntime& dialogs) {
  run.state<ui::InteractionLink>().platform = &interaction;
  pool.onTrayClick = [&dialogs] { dialogs.RestoreFromTray(); };
}

ScriptRunEnd runScript(TraceLog& log, DialogPreloads& preloads, const CompiledScript& script,
                       const StartupValues& values) {
  // The dialogs' windows and system outlive the run, which holds the runtime.
  Win32Host host;
  ui::TImageListPool pool;
  ui::Win32DialogSurfaceFactory surfaces(pool);
  ui::Win32DialogPlatform platform(host);
  ui::Win32InteractionPlatform interaction(pool);
  RunContext run;
  run.variables().setRunSettings({values.commandLine.silent, values.commandLine.overrides});
  ui::DialogRuntime& dialogs = attachDialogs(run, host, surfaces, platform, values, preloads);
  attachInteraction(run, pool, interaction, dialogs);
  const ScriptWiring wiring(log, script, values, run, host);
  const RunResult result = RunScript(script, run, wiring.dispatch(), host, wiring.services(),
                                     values.installerDatabasePath);
  ScriptRunEnd end;
  end.exitCode = result.exitCode.value_or(0);
  if (result.outcome == RunOutcome::kValidationFailed) {
    end.exitCode = kValidationFailureExitCode;
    end.endAtOnce = true;
  }
  return end;
}

}  // namespace

ScriptRunner makeScriptRunner(TraceLog& log, DialogPreloads& dialogs) {
  return [&log, &dialogs](const CompiledScript& script, const StartupValues& values) {
    return runScript(log, dialogs, script, values);
  };
}

}  // namespace brennic

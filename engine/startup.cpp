#include "engine/startup.h"

#include <windows.h>

#include <memory>
#include <stdexcept>

#include "engine/package_names.h"
#include "engine/resource_extraction.h"
#include "engine/splash_window.h"
#include "localization/message_table.h"
#include "localization/wizard_caption.h"
#include "platform/empty_folder.h"
#include "platform/file_system.h"
#include "platform/pe_image.h"
#include "platform/security.h"
#include "platform/temp_path.h"
#include "script/compiled_script.h"

namespace brennic {
namespace {

// Not a numbered message: the engine shows it only to someone who started the
// bare engine without a setup.
constexpr char kNoScriptText[] = "For internal use only";
constexpr char kDllRedirectionText[] =
    "A library redirection folder lies beside the setup program; setup will not start.";
constexpr char kArchiveLibraryName[] = "vek.lib";
constexpr char kMessageFileName[] = "lang.loc";
constexpr char kSplashPictureName[] = "setup.bmp";
constexpr char kDisplayDialogCommand[] = "Display Dialog";
constexpr char kDisabledFlag[] = "C";

// Ends the process at once with |code|: no further log lines, no clean-up.
struct ImmediateEnd {
  int code;
};

void showError(HWND owner, const std::string& text) {
  ::MessageBoxA(owner, text.c_str(), WizardCaption().c_str(), MB_OK | MB_ICONERROR);
}

class Startup {
 public:
  Startup(StartupParts& parts, StartupValues values) : parts_(parts), values_(std::move(values)) {}

  int run();

 private:
  void log(TraceLine line) { parts_.log.write(line); }
  [[nodiscard]] bool silent() const { return values_.commandLine.silent; }
  [[nodiscard]] HWND owner() const { return windows_ ? windows_->preparingWindow() : nullptr; }
  // Ends the run at once after telling the user, unless silent.
  [[noreturn]] void endWith(int code, const std::string& text) {
    if (!silent()) showError(owner(), text);
    throw ImmediateEnd{code};
  }

  // The unexpected-error path: the trace log keeps the reason even when the
  // run is silent and no box tells it.
  void failed(const std::string& reason) {
    windows_.reset();
    const std::string text = messageText(kMsgRuntimeErrorInInstall) + reason;
    parts_.log.write("    " + text);
    if (!silent()) showError(nullptr, text);
  }

  void loadEngineTranslation();
  void showWindows();
  std::unique_ptr<CompiledScript> readScript();
  void createSupportFolder();
  void extractResources();
  void copyInstallerDatabase();
  void preloadDialogs(const CompiledScript& script);
  ScriptRunEnd runScript(const CompiledScript& script);
  void removeSupportFolder();

  StartupParts& parts_;
  StartupValues values_;
  std::unique_ptr<StartupWindows> windows_;
};

void Startup::loadEngineTranslation() {
  const std::string library = values_.engineFolder + kArchiveLibraryName;
  const std::optional<std::string> bytes = platform::readFileFrom(library, 0);
  if (!bytes) return;
  const std::optional<std::string_view> appended = platform::appendedData(*bytes);
  if (!appended || appended->empty()) return;
  const std::string messageFile = values_.temporaryFolder + kMessageFileName;
  if (platform::writeFile(messageFile, std::string(*appended))) (void)LoadMessageFile(messageFile);
  platform::deleteFile(messageFile);
}

void Startup::showWindows() {
  if (!values_.commandLine.showsSplash()) return;
  loadCommonControls();
  windows_ =
      StartupWindows::show(values_.engineFolder + kSplashPictureName,
                           messageText(kMsgPreparingCaption), messageText(kMsgPreparingLabel));
}

std::unique_ptr<CompiledScript> Startup::readScript() {
  log(TraceLine::kStubSizeOpen);
  const std::optional<std::string> file = platform::readFileFrom(values_.engineFile, 0);
  if (!file) throw std::runtime_error("cannot read the setup program file");
  const std::string_view text = appendedScriptText(*file);
  if (text.empty()) endWith(kExitNoScript, kNoScriptText);
  log(TraceLine::kStubSizeClose);

  // The script is read in place from the file's bytes; nothing to copy.
  log(TraceLine::kStubDataOpen);
  log(TraceLine::kStubDataClose);

  log(TraceLine::kGlobalListsOpen);
  auto script = std::make_unique<CompiledScript>(CompiledScript::parse(text));
  log(TraceLine::kGlobalListsClose);
  return script;
}

void Startup::createSupportFolder() {
  log(TraceLine::kSupportDirOpen);
  // An elevated run keeps other users' processes from planting files where it
  // will load them from.
  std::unique_ptr<platform::AdminOnlyFolderSecurity> security;
  if (platform::runsElevated()) security = std::make_unique<platform::AdminOnlyFolderSecurity>();
  SECURITY_ATTRIBUTES* attributes = security ? security->attributes() : nullptr;
  if (security && attributes == nullptr) {
    throw std::runtime_error("cannot build the support folder's access list");
  }
  const auto tryCreate = [&](const std::string& candidate) {
    if (platform::pathExists(candidate)) return FolderClaim::kTaken;
    switch (platform::createNewFolder(candidate, attributes)) {
      case platform::CreateFolderResult::kCreated:
        return FolderClaim::kCreated;
      case platform::CreateFolderResult::kAlreadyExists:
        return FolderClaim::kTaken;
      case platform::CreateFolderResult::kFailed:
        break;
    }
    return FolderClaim::kFailed;
  };
  if (!platform::folderExists(values_.temporaryFolder)) {
    (void)platform::createFolderTree(values_.temporaryFolder);
  }
  const std::optional<std::string> folder = claimSupportFolder(values_.temporaryFolder, tryCreate);
  if (!folder) throw std::runtime_error("cannot create the support folder");
  values_.supportFolder = *folder + "\\";
  values_.installerDatabasePath = values_.supportFolder + values_.engineStem + ".msi";
  log(TraceLine::kSupportDirClose);
}

void Startup::extractResources() {
  if (!platform::fileExists(values_.resourceFile)) {
    endWith(kExitResourceMissing, messageText(kMsgSetupResourceNotFound));
  }
  log(TraceLine::kExtractArchiveOpen);
  if (!extractResourceArchive(values_.resourceFile, values_.supportFolder)) {
    endWith(kExitResourceCorrupt, messageText(kMsgSetupResourceDecompressionFailure));
  }
  log(TraceLine::kExtractArchiveClose);
}

void Startup::copyInstallerDatabase() {
  log(TraceLine::kExtractResourceOpen);
  const std::string base = values_.engineFolder + values_.engineStem;
  if (!platform::fileExists(base + ".msi") && !platform::fileExists(base + ".msp")) {
    endWith(kExitDatabaseMissing, messageText(kMsgSetupDatabaseNotFound));
  }
  log(TraceLine::kExtractResourceClose);

  log(TraceLine::kResourcePathOpen);
  for (const char* extension : {".msi", ".msp"}) {
    (void)platform::copyFileWritable(base + extension,
                                     values_.supportFolder + values_.engineStem + extension);
  }
  values_.dataFolder = values_.engineFolder + "data\\";
  values_.packageDataFolder = values_.dataFolder;
  log(TraceLine::kResourcePathClose);
}

void Startup::preloadDialogs(const CompiledScript& script) {
  log(TraceLine::kDialogsOpen);
  std::vector<std::size_t> dialogLines;
  for (std::size_t line = 0; line < script.lineCount(); ++line) {
    if (script.command(line) == kDisplayDialogCommand && script.sections().flags.size() > line &&
        script.sections().flags[line] != kDisabledFlag) {
      dialogLines.push_back(line);
    }
  }
  if (windows_) windows_->setProgress(static_cast<int>(dialogLines.size()), 1);
  if (parts_.dialogs != nullptr) parts_.dialogs->setSupportFolder(values_.supportFolder);
  for (std::size_t line : dialogLines) {
    if (parts_.dialogs != nullptr) {
      parts_.dialogs->preload(std::to_string(line), script.parameter(line, 1));
    }
    if (windows_) {
      windows_->advanceProgress();
      windows_->repaint();
    }
  }
  log(TraceLine::kDialogsClose);
}

ScriptRunEnd Startup::runScript(const CompiledScript& script) {
  log(TraceLine::kRunScriptOpen);
  ScriptRunEnd end;
  if (parts_.runScript) end = parts_.runScript(script, values_);
  if (end.endAtOnce) throw ImmediateEnd{end.exitCode};
  log(TraceLine::kRunScriptClose);
  return end;
}

void Startup::removeSupportFolder() {
  log(TraceLine::kCachedSupportDirOpen);
  platform::removeFolderTree(values_.supportFolder);
  log(TraceLine::kCachedSupportDirClose);
}

int Startup::run() {
  loadEngineTranslation();
  log(TraceLine::kBrennicOpen);
  log(TraceLine::kSetupSplashOpen);
  showWindows();

  int exitCode = kExitNormal;
  try {
    try {
      std::unique_ptr<CompiledScript> script = readScript();
      createSupportFolder();
      extractResources();
      copyInstallerDatabase();
      preloadDialogs(*script);
      windows_.reset();
      log(TraceLine::kSetupSplashClose);

      exitCode = runScript(*script).exitCode;
      log(TraceLine::kFreeOpen);
      script.reset();
      log(TraceLine::kFreeClose);
    } catch (const ImmediateEnd&) {
      throw;
    } catch (const std::exception& error) {
      failed(error.what());
      exitCode = kExitStartupError;
    } catch (...) {
      failed("unknown error");
      exitCode = kExitStartupError;
    }
  } catch (const ImmediateEnd& end) {
    return end.code;
  }
  removeSupportFolder();
  log(TraceLine::kBrennicClose);
  return exitCode;
}

}  // namespace

int runStartup(const std::vector<std::string>& arguments, const std::string& rawCommandLine,
               StartupParts& parts) {
  // Only the first processor: the engine's threads were never written for more.
  ::SetProcessAffinityMask(::GetCurrentProcess(), 1);

  StartupValues values;
  values.engineFile = platform::moduleFilePath();
  const EngineLocation location = engineLocationOf(values.engineFile);
  values.engineFolder = location.folder;
  values.engineStem = location.stem;
  values.commandLine = parseCommandLine(arguments, rawCommandLine);

  // A redirection folder would let files beside the setup replace the system
  // libraries it loads: refuse before anything else runs.
  if (platform::pathExists(values.engineFile + ".local")) {
    if (!values.commandLine.silent) {
      showError(nullptr, messageText(kMsgRuntimeErrorInInstall) + kDllRedirectionText);
    }
    return kExitStartupError;
  }

  values.temporaryFolder = platform::temporaryFolder();
  values.resourceFile = values.engineFolder + values.engineStem + ".res";
  parts.log.setPath(values.commandLine.logPath);
  return Startup(parts, std::move(values)).run();
}

}  // namespace brennic

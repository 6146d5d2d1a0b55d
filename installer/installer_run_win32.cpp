#include "installer/installer_run_win32.h"

#include <algorithm>
#include <vector>

#include "installer/handoff_file.h"
#include "installer/installer_messages.h"
#include "installer/msi_binding.h"
#include "installer/package_edits.h"
#include "installer/run_log_header.h"
#include "installer/value_normalisation.h"
#include "localization/message_table.h"
#include "platform/file_system.h"
#include "platform/temp_path.h"
#include "script/host.h"
#include "script/integer_text.h"
#include "script/interpreter.h"
#include "script/path_text.h"
#include "script/progress_dialogs.h"
#include "script/run_context.h"
#include "script/text_case.h"
#include "script/variable_manager.h"
#include "system/system_view.h"

namespace brennic {
namespace {

constexpr std::string_view kThreadContext = "Installer Thread";
constexpr char kTempPackagesKey[] =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Installer\\TempPackages";
// Every kind of entry but files in use; appended, flushed at each line.
constexpr DWORD kLogMode = 0x3FDF;
constexpr DWORD kLogAttributes = 3;
// No user interface but the installer's own source prompt.
constexpr INSTALLUILEVEL kInternalUiLevel = static_cast<INSTALLUILEVEL>(0x102);
// Every message kind up to show-dialog but files in use.
constexpr DWORD kExternalUiFilter = 0x7FDF;
constexpr std::size_t kPathBuffer = 260;
constexpr std::size_t kSystemMessageBuffer = 10241;
constexpr std::int64_t kPreparationHalfway = 50;
constexpr std::int64_t kPreparationDone = 100;

// A failure of the run's own preparation: it ends the run as failed, with
// "General setup failure" unless the installer said more.
struct PreparationFailed {};

bool isTrue(std::string_view text) { return upperAscii(text) == "TRUE"; }

// The short form of a folder with a trailing backslash; `needsQuotes` is set
// when there is none or it still holds a space.
std::string shortFolder(const std::string& folder, bool& needsQuotes) {
  char buffer[kPathBuffer] = {};
  const DWORD length = ::GetShortPathNameA(folder.c_str(), buffer, sizeof buffer);
  if (length == 0 || length >= sizeof buffer) {
    needsQuotes = true;
    return withTrailingBackslash(folder);
  }
  std::string result = withTrailingBackslash(std::string(buffer, length));
  if (result.find(' ') != std::string::npos) needsQuotes = true;
  return result;
}

void removeStaleTemporaryPackages(const std::string& productCode) {
  HKEY opened = nullptr;
  // The worker reads no command's view: the key is the engine's own query,
  // in its default view.
  const REGSAM view = defaultRegistryViewFlag(currentViewPlatform());
  if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kTempPackagesKey, 0, KEY_READ | KEY_WRITE | view,
                      &opened) != ERROR_SUCCESS) {
    return;
  }
  const platform::ScopedRegistryKey key(opened);
  DWORD count = 0;
  if (::RegQueryInfoKeyA(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
                         nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
    return;
  }
  const std::string code = upperAscii(productCode);
  for (DWORD index = count; index-- > 0;) {
    char name[16384];
    DWORD size = sizeof name;
    if (::RegEnumValueA(key.get(), index, name, &size, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS) {
      continue;
    }
    if (upperAscii(std::string_view(name, size)).find(code) != std::string::npos) {
      ::RegDeleteValueA(key.get(), name);
    }
  }
}

// "domain\user" of the process token; empty when it cannot be read.
std::string currentUserName() {
  HANDLE opened = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &opened)) return {};
  const platform::ScopedKernelHandle token(opened);
  DWORD size = 0;
  ::GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
  std::vector<unsigned char> buffer(size);
  if (size == 0 || !::GetTokenInformation(token.get(), TokenUser, buffer.data(), size, &size)) {
    return {};
  }
  const auto* user = reinterpret_cast<const TOKEN_USER*>(buffer.data());
  char name[256];
  char domain[256];
  DWORD nameSize = sizeof name;
  DWORD domainSize = sizeof domain;
  SID_NAME_USE use{};
  if (!::LookupAccountSidA(nullptr, user->User.Sid, name, &nameSize, domain, &domainSize, &use)) {
    return {};
  }
  return std::string(domain) + "\\" + name;
}

std::string systemMessage(unsigned code) {
  std::string buffer(kSystemMessageBuffer, '\0');
  const DWORD length =
      ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                       buffer.data(), static_cast<DWORD>(buffer.size()), nullptr);
  buffer.resize(length);
  return trimmedSystemMessage(buffer);
}

// Clears the run's external handler and the interface level again, so no
// later installer call reaches a run that has ended.
class InstallerUiScope {
 public:
  InstallerUiScope(INSTALLUI_HANDLERA handler, void* context)
      : previousLevel_(msi::SetInternalUI(kInternalUiLevel, nullptr)) {
    msi::SetExternalUI(handler, kExternalUiFilter, context);
  }
  InstallerUiScope(const InstallerUiScope&) = delete;
  InstallerUiScope& operator=(const InstallerUiScope&) = delete;
  ~InstallerUiScope() {
    msi::SetExternalUI(nullptr, 0, nullptr);
    msi::SetInternalUI(previousLevel_, nullptr);
  }

 private:
  INSTALLUILEVEL previousLevel_;
};

}  // namespace

TMSIThread::TMSIThread(TVariableManager& variables, InstallerRunRequest request,
                       const InstallerRunServices& services)
    : variables_(variables),
      request_(std::move(request)),
      services_(services),
      starter_(::GetCurrentThreadId()),
      finished_(::CreateEventA(nullptr, TRUE, FALSE, nullptr)),
      cancel_(::CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
  progress_.reset();
}

TMSIThread::~TMSIThread() {
  if (worker_.joinable()) worker_.join();
}

void TMSIThread::start() {
  if (started()) return;
  // The worker wakes this thread with a posted message: make sure it has a
  // queue to receive it.
  MSG message;
  ::PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  worker_ = std::thread([this] { Execute(); });
}

bool TMSIThread::finished() const {
  return ::WaitForSingleObject(finished_.get(), 0) == WAIT_OBJECT_0;
}

void TMSIThread::requestCancel() { ::SetEvent(cancel_.get()); }

InstallerRunResult TMSIThread::result() {
  if (worker_.joinable()) worker_.join();
  InstallerRunResult result;
  result.errorText = errorText_;
  result.packageRewritten = packageRewritten_;
  // A cancel the installer no longer acted on (it came too late, or the
  // installer ignores its handler's answer) must not hide a product that is
  // now installed or removed: the installer's success stands.
  if (isTrue(GetVariable(variables_, "ZETH_thCancelled")) && !installerSucceeded_) {
    result.outcome = InstallerOutcome::kCancelled;
  } else if (errorFlag_) {
    result.outcome = InstallerOutcome::kFailed;
  } else if (rebootFlag_) {
    result.outcome = InstallerOutcome::kSuccessReboot;
  } else {
    result.outcome = InstallerOutcome::kSuccess;
  }
  return result;
}

void TMSIThread::Execute() {
  try {
    prepare();
    if (!cancelled()) {
      writeLogHeader();
      runInstaller();
    }
  } catch (const PreparationFailed&) {
    errorFlag_ = true;
  } catch (const std::exception& error) {
    errorFlag_ = true;
    if (errorText_.empty()) errorText_ = error.what();
  } catch (...) {
    errorFlag_ = true;
  }
  if (errorFlag_) {
    errorText_ =
        finalErrorText(errorText_, lastInstallerError_, messageText(kMsgGeneralSetupFailure));
  }
  if (!handOffPath_.empty()) (void)platform::deleteFile(handOffPath_);
  ::SetEvent(finished_.get());
  ::PostThreadMessageA(starter_, WM_NULL, 0, 0);
}

bool TMSIThread::cancelled() const {
  return isTrue(GetVariable(variables_, "ZETH_thCancelled")) ||
         ::WaitForSingleObject(cancel_.get(), 0) == WAIT_OBJECT_0;
}

bool TMSIThread::publish() {
  if (services_.publishProgress) {
    services_.publishProgress(variables_, progress_.text(), progress_.minimum(),
                              progress_.maximum(), progress_.position());
  }
  return !cancelled();
}

void TMSIThread::show(std::string_view text, std::int64_t position) {
  progress_.show(text, 0, kPreparationDone, position);
  publish();
}

void TMSIThread::prepare() {
  removeStaleTemporaryPackages(request_.productCode);
  packageFolder_ =
      shortFolder(std::string(folderPart(request_.packagePath)), packageFolderNeedsQuotes_);
  sourceFolder_ = request_.sourceFolder;
  patchSourceFolder_ = request_.patchSourceFolder;
  if (!request_.patch) {
    (void)platform::createFolderTree(sourceFolder_);
  } else if (!patchSourceFolder_.empty() && platform::folderExists(patchSourceFolder_)) {
    patchSourceFolder_ = shortFolder(patchSourceFolder_, sourceNeedsQuotes_);
  }
  if (!sourceFolder_.empty() && platform::folderExists(sourceFolder_)) {
    sourceFolder_ = shortFolder(sourceFolder_, sourceNeedsQuotes_);
  }
  mediaPackagePath_ = mediaPackagePath(sourceFolder_);

  show("Windows Installer", 0);
  writeHandOffFile();
  show("Windows Installer", kPreparationHalfway);
  if (!request_.patch) {
    packageRewritten_ =
        writePendingProperties(request_.packagePath, withoutSecrets(), request_.identity);
  }
  show("Windows Installer", kPreparationDone);
  // A patch's summary names the products it applies to, not a platform, and
  // its word count its own installer needs: Windows refuses to open a patch
  // as a database, so these edits never reach one there, and they must not
  // where a lenient installer would let them.
  if (!request_.patch) {
    adaptPlatform(request_.packagePath, request_.sixtyFourBitMode);
    markNoElevationNeeded(request_.packagePath);
  }
  productState_ = msi::QueryProductState(request_.productCode.c_str());
}

PendingPropertyList TMSIThread::withoutSecrets() {
  PendingPropertyList forPackage;
  for (const auto& [name, value] : request_.pending.entries()) {
    if (std::find(request_.secretNames.begin(), request_.secretNames.end(), name) ==
        request_.secretNames.end()) {
      forPackage.set(name, value);
      continue;
    }
    auto known = std::find_if(secretProperties_.begin(), secretProperties_.end(),
                              [&](const auto& secret) { return secret.first == name; });
    if (known == secretProperties_.end()) {
      secretProperties_.emplace_back(name, value);
    } else {
      known->second = value;  // the later value wins, as in the package
    }
  }
  return forPackage;
}

void TMSIThread::writeHandOffFile() {
  // The values are normalised as the run saw the variables when it started.
  TVariableManager snapshot;
  for (const auto& [name, value] : request_.variables) {
    snapshot.SetValue(name, value);
    const std::string upper = upperAscii(name);
    if (upper == "SILENT") silent_ = isTrue(value);
    if (upper == "TITLE") caption_ = value;
  }
  HandOffContent content;
  content.patch = request_.patch;
  content.sourceFolder = request_.patch ? patchSourceFolder_ : sourceFolder_;
  content.mediaPackagePath = mediaPackagePath_;
  content.patchSourceFolder = patchSourceFolder_;
  content.propertyRecord = request_.propertyRecord;
  content.variables = request_.variables;
  content.secretNames = request_.secretNames;
  const std::string text = handOffFileText(
      content, [&](std::string_view value) { return normaliseInstallerValue(snapshot, value); });
  const std::string temporary = platform::temporaryFolder();
  if (temporary.empty()) throw PreparationFailed{};
  handOffPath_ = temporary + request_.productCode;
  if (!platform::writeFile(handOffPath_, text)) throw PreparationFailed{};
}

void TMSIThread::writeLogHeader() {
  if (request_.logPath.empty() || services_.log == nullptr) return;
  (void)platform::createFolderTree(std::string(folderPart(request_.logPath)));
  for (const std::string& line :
       runLogHeaderLines(request_, {sourceFolder_, mediaPackagePath_, packageFolder_})) {
    services_.log->write(line);
  }
  msi::EnableLog(kLogMode, request_.logPath.c_str(), kLogAttributes);
}

void TMSIThread::runInstaller() {
  CommandLineRequest line;
  line.kind = runKindOf(request_);
  for (const auto& [name, value] : request_.variables) {
    const std::string upper = upperAscii(name);
    if (upper == "ALLUSERS") line.allUsers = value == "TRUE";
    if (upper == "ZETH_DISABLE_ROLLBACK") line.disableRollback = value == "TRUE";
    if (upper == "ZETH_DISABLE_VISTA_RESTART_MANAGER") line.disableRestartManager = value == "TRUE";
  }
  line.productInstalled = productState_ == INSTALLSTATE_DEFAULT;
  line.advertisedMarker = request_.advertisedMarker;
  line.installLocation = request_.installLocation;
  line.sourceFolder = sourceFolder_;
  line.packageFolder = packageFolder_;
  line.patchSourceFolder = patchSourceFolder_;
  line.mediaPackagePath = mediaPackagePath_;
  line.sourceNeedsQuotes = sourceNeedsQuotes_;
  line.packageFolderNeedsQuotes = packageFolderNeedsQuotes_;
  line.secretProperties = secretProperties_;
  const std::string commandLine = installerCommandLine(line);

  const InstallerUiScope ui(&TMSIThread::externalHandler, this);
  if (request_.patch) {
    const char* folder = patchSourceFolder_.c_str();
    msi::SourceListAddSource(request_.productCode.c_str(), nullptr, 0, folder);
    const std::string user = currentUserName();
    msi::SourceListAddSource(request_.productCode.c_str(), user.c_str(), 0, folder);
    takeResult(msi::ApplyPatch(request_.packagePath.c_str(), nullptr, INSTALLTYPE_DEFAULT,
                               commandLine.c_str()));
    return;
  }
  takeResult(retryWhileAnotherInstallRuns(
      [&] { return installProduct(commandLine); },
      [&](const std::string& text) { show(text, kPreparationDone); },
      [&] {
        ::WaitForSingleObject(cancel_.get(), kRetryIntervalMilliseconds);
        return cancelled();
      }));
}

unsigned TMSIThread::installProduct(const std::string& commandLine) {
  if (services_.installProduct) return services_.installProduct(request_.packagePath, commandLine);
  return msi::InstallProduct(request_.packagePath.c_str(), commandLine.c_str());
}

void TMSIThread::takeResult(unsigned resultCode) {
  switch (outcomeOfResult(resultCode)) {
    case InstallerOutcome::kSuccess:
      installerSucceeded_ = true;
      break;
    case InstallerOutcome::kSuccessReboot:
      installerSucceeded_ = true;
      rebootFlag_ = true;
      break;
    default:
      errorFlag_ = true;
      errorText_ = systemMessage(resultCode);
      break;
  }
}

int TMSIThread::onInstallerMessage(unsigned messageType, const char* message) {
  const std::string text = message == nullptr ? std::string() : std::string(message);
  const InstallerMessageReaction reaction =
      reactToInstallerMessage(messageType, text, progress_, messageText);
  if (reaction.rememberAsError) lastInstallerError_ = text;
  int answer = reaction.answer;
  if (reaction.showBox && !silent_) {
    answer = ::MessageBoxA(reinterpret_cast<HWND>(request_.ownerWindow), reaction.boxText.c_str(),
                           caption_.c_str(), reaction.boxStyle);
  }
  return publish() ? answer : kInstallerAnswerCancel;
}

int WINAPI TMSIThread::externalHandler(void* context, UINT messageType, LPCSTR message) {
  // Nothing may leave through the installer's callback.
  try {
    return static_cast<TMSIThread*>(context)->onInstallerMessage(messageType, message);
  } catch (...) {
    return 0;
  }
}

InstallerRunResult RunInstaller(RunContext& run, Host& host, InstallerRunRequest request,
                                bool progressDialog, const InstallerRunServices& services) {
  msi::bindAll();
  TVariableManager& variables = run.variables();
  const bool silent = variables.runSettings().silent;

  char previousFolder[MAX_PATH + 1] = {};
  const DWORD previousLength = ::GetCurrentDirectoryA(sizeof previousFolder, previousFolder);
  if (!request.dialogDefinitionPath.empty()) {
    ::SetCurrentDirectoryA(std::string(folderPart(request.dialogDefinitionPath)).c_str());
  }
  request.ownerWindow = static_cast<std::uintptr_t>(
      parseInteger64(GetVariable(variables, "WINDOWHANDLE")).value_or(0));

  SetVariable(variables, "ZETH_thFinished", "FALSE", kThreadContext);
  SetVariable(variables, "ZETH_thCancelled", "FALSE", kThreadContext);
  ProgressState& progress = run.state<ProgressState>();
  progress.workerActive = true;

  TMSIThread worker(variables, std::move(request), services);
  if (progressDialog) {
    run.state<ProgressDialogsLink>().dialogs->startInstallerProgress([&worker] { worker.start(); });
  } else {
    worker.start();
  }
  while (!isTrue(GetVariable(variables, "ZETH_thFinished"))) {
    if (worker.finished()) {
      SetVariable(variables, "ZETH_thFinished", "TRUE", kThreadContext);
      break;
    }
    if (silent) {
      worker.start();
      ::WaitForSingleObject(worker.finishedEvent(), INFINITE);
      continue;
    }
    host.handleOneMessage();
    if (progress.cancelFlag) {
      SetVariable(variables, "ZETH_thCancelled", "TRUE", kThreadContext);
      worker.requestCancel();
    }
  }
  if (progressDialog) run.state<ProgressDialogsLink>().dialogs->endInstallerProgress();
  progress.workerActive = false;
  if (previousLength > 0 && previousLength < sizeof previousFolder) {
    ::SetCurrentDirectoryA(previousFolder);
  }
  return worker.result();
}

}  // namespace brennic

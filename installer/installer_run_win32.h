#pragma once
// The installer run: TMSIThread prepares the package, writes the hand-off
// file and the log header, runs Windows Installer with the engine's external
// user-interface handler and reports one of four outcomes with an error
// text. RunInstaller starts it and waits for it on the script thread.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "installer/installer_progress.h"
#include "installer/run_request.h"
#include "platform/scoped_handle.h"

namespace brennic {

class Host;
class RunContext;
class TraceLogSink;
class TVariableManager;

// What a run needs from the engine.
struct InstallerRunServices {
  // The engine's trace-log writer (its first write truncates the file), or
  // none.
  TraceLogSink* log = nullptr;
  // Writes the progress variables; callable from any thread.
  std::function<void(TVariableManager& variables, std::string_view text, std::int64_t minimum,
                     std::int64_t maximum, std::int64_t position)>
      publishProgress;
  // The installer call, for tests that need a result Windows Installer under
  // Wine cannot give (1618); none: msi.dll's MsiInstallProductA.
  std::function<unsigned(const std::string& package, const std::string& commandLine)>
      installProduct;
};

class TMSIThread {
 public:
  TMSIThread(TVariableManager& variables, InstallerRunRequest request,
             const InstallerRunServices& services);
  TMSIThread(const TMSIThread&) = delete;
  TMSIThread& operator=(const TMSIThread&) = delete;
  ~TMSIThread();

  // Script thread. Starts the worker once; later calls do nothing.
  void start();
  [[nodiscard]] bool started() const { return worker_.joinable(); }
  // Signalled when the worker has ended; it also posts WM_NULL to the
  // thread that started it.
  [[nodiscard]] HANDLE finishedEvent() const { return finished_.get(); }
  [[nodiscard]] bool finished() const;
  // Wakes a worker that waits to retry; the installer itself stops through
  // ZETH_thCancelled (its message handler answers cancel).
  void requestCancel();
  // After the end: the outcome (ZETH_thCancelled "TRUE" gives cancelled
  // unless the installer ran and succeeded) and the error text.
  [[nodiscard]] InstallerRunResult result();

 private:
  void Execute();
  void prepare();
  // The pending properties for the package; the secret ones are kept for
  // the command line instead.
  PendingPropertyList withoutSecrets();
  void writeHandOffFile();
  void writeLogHeader();
  void runInstaller();
  unsigned installProduct(const std::string& commandLine);
  void takeResult(unsigned resultCode);
  bool cancelled() const;
  bool publish();
  void show(std::string_view text, std::int64_t position);
  int onInstallerMessage(unsigned messageType, const char* message);
  static int WINAPI externalHandler(void* context, UINT messageType, LPCSTR message);

  TVariableManager& variables_;
  const InstallerRunRequest request_;
  const InstallerRunServices& services_;
  const DWORD starter_;
  platform::ScopedKernelHandle finished_;
  platform::ScopedKernelHandle cancel_;
  std::thread worker_;

  // Worker state, read by the script thread only after the end.
  bool silent_ = false;
  std::string caption_;
  bool errorFlag_ = false;
  bool rebootFlag_ = false;
  bool installerSucceeded_ = false;
  bool packageRewritten_ = false;
  std::string errorText_;
  std::string lastInstallerError_;
  InstallerProgress progress_;
  bool sourceNeedsQuotes_ = false;
  bool packageFolderNeedsQuotes_ = false;
  std::string sourceFolder_;
  std::string patchSourceFolder_;
  std::string packageFolder_;
  std::string mediaPackagePath_;
  std::string handOffPath_;
  int productState_ = -1;
  std::vector<std::pair<std::string, std::string>> secretProperties_;
};

// Runs one installer run and waits for its end on the script thread: it
// handles one window message at a time (in a silent run it waits for the
// worker instead), passes a confirmed cancel on, and sets ZETH_thFinished.
// With `progressDialog` the current dialog's timer starts the worker
// (ProgressDialogs::startInstallerProgress). Binds msi.dll first, so a
// missing library or function is a runtime error of the calling line.
InstallerRunResult RunInstaller(RunContext& run, Host& host, InstallerRunRequest request,
                                bool progressDialog, const InstallerRunServices& services);

}  // namespace brennic

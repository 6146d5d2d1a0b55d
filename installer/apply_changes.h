#pragma once
// "Apply Changes" and "Apply Patch": find the media, hand the recorded
// installer properties and the package to an installer run, report the
// outcome in a result variable and LASTERROR, and after a successful Apply
// Changes let the instance follow (instance_follow_up.h). Both return
// normally in every case but one: Apply Changes without a current progress
// dialog is a runtime error of the line.
#include <optional>
#include <span>
#include <string>

#include "installer/run_request.h"
#include "script/dispatch_table.h"

namespace brennic {

class Host;
class RunContext;
struct InstallerState;

// What the two commands ask of the system; Windows implements it with the
// registry, the shell's folder browser, msi.dll and the installer thread.
class InstallerSystem {
 public:
  virtual ~InstallerSystem() = default;
  // "UninstallString" of "SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\<title>"
  // under HKEY_LOCAL_MACHINE (allUsers) or HKEY_CURRENT_USER; empty on failure.
  [[nodiscard]] virtual std::string uninstallString(bool allUsers,
                                                    const std::string& title) const = 0;
  [[nodiscard]] virtual bool fileExists(const std::string& path) const = 0;
  [[nodiscard]] virtual bool folderExists(const std::string& path) const = 0;
  // Asks the user for the setup sources (a folder browser titled `title`);
  // nullopt when cancelled.
  [[nodiscard]] virtual std::optional<std::string> browseForFolder(const std::string& title) = 0;
  // The localised shortcut and ProgId texts into the package.
  virtual void applyLocalisedEdits(const std::string& package, const InstallerState& state) = 0;
  // Runs the installer on its thread and waits for its end, the script
  // thread handling window messages meanwhile (in a silent run it just
  // waits). With `progressDialog` the current dialog's timer starts the run.
  virtual InstallerRunResult runInstaller(RunContext& run, Host& host, InstallerRunRequest request,
                                          bool progressDialog) = 0;
};

// The run's installer settings: emplaced by the wiring before the run.
struct InstallerEnvironment {
  InstallerSystem* system = nullptr;
  std::string installerDatabasePath;  // support folder + stem + ".msi"
  std::string sourcesFolder;          // "/p=" of the command line, or empty
};

inline constexpr std::string_view kNoProgressDialogMessage =
    "A progress dialog must be displayed before changes are applied";

// The engine registered as the product's uninstaller: the UninstallString
// without its first double quote and everything from the next one on.
std::string uninstallerPath(std::string_view uninstallString);
// Its folder with a trailing backslash; empty for an empty text.
std::string uninstallerFolder(std::string_view uninstallString);

std::span<const CommandEntry> applyCommands();

}  // namespace brennic

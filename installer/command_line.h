#pragma once
// The installer command line of one run and the reading of its result.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brennic {

enum class InstallerRunKind { kPatch, kInstall, kAdvertise, kRemove };

struct CommandLineRequest {
  InstallerRunKind kind = InstallerRunKind::kInstall;
  bool allUsers = false;               // variable ALLUSERS is "TRUE"
  bool disableRollback = false;        // ZETH_DISABLE_ROLLBACK is "TRUE"
  bool disableRestartManager = false;  // ZETH_DISABLE_VISTA_RESTART_MANAGER is "TRUE"
  bool productInstalled = false;       // product state 5
  bool advertisedMarker = false;       // the instance folder holds "__ad"
  std::string installLocation;         // normalised TARGETDIR
  std::string sourceFolder;            // with a trailing backslash
  std::string packageFolder;           // short form, with a trailing backslash
  std::string patchSourceFolder;
  std::string mediaPackagePath;
  bool sourceNeedsQuotes = false;
  bool packageFolderNeedsQuotes = false;
  // Properties that carry secrets: they go to the installer on the command
  // line instead of into the package, which the installer keeps on disk.
  std::vector<std::pair<std::string, std::string>> secretProperties;
};

// The command line given to the installer call (for a patch: to the patch
// call). Every item ends with one space; the secret properties come last,
// each value in double quotes with its own quotes doubled.
std::string installerCommandLine(const CommandLineRequest& request);

// The source folder without its trailing backslash, reduced to its parent,
// with a trailing backslash and without its drive part ("C:" or
// "\\server\share"): "C:\setup\data\" -> "\setup\".
std::string mediaPackagePath(std::string_view sourceFolder);

// The outcome of a run as the script sees it.
enum class InstallerOutcome { kCancelled = 0, kSuccess = 1, kSuccessReboot = 2, kFailed = -1 };

inline constexpr unsigned kInstallerSuccess = 0;
inline constexpr unsigned kInstallerRebootInitiated = 1641;
inline constexpr unsigned kInstallerRebootRequired = 3010;
inline constexpr unsigned kInstallerAnotherRunning = 1618;

// What a result code means: success, success that needs a reboot, or
// failure. 1618 (another installation runs) is retried by the caller and
// counts as a failure when it ends the run.
InstallerOutcome outcomeOfResult(unsigned resultCode);

// A system message for a result code as the error text shows it: trailing
// characters below "!" and trailing "." removed.
std::string trimmedSystemMessage(std::string_view message);

// The error text a failed run ends with: `errorText` when not empty, else the
// installer's last error message, else `generalFailure`; a text whose first
// "." is its last character loses that ".".
std::string finalErrorText(std::string_view errorText, std::string_view lastInstallerError,
                           std::string_view generalFailure);

}  // namespace brennic

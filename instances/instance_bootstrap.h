#pragma once
// The product-instance bootstrap run before the first script line: decides
// between a first installation, a maintenance run and an upgrade, and
// publishes the instance's identity and cache locations as variables
// (PRODUCTCODE, REVISIONCODE, UNINSTALLLINK, ENGINECACHE, DATADIR,
// NEEDSUPGRADE, MAINTENANCE, NEWINSTANCE; for a first installation also the
// defaults of TARGETDIR, STARTMENU and ALLUSERS).
//
// The cache root of an instance is, in this order: the value of
// OVERRIDECACHE; the folder registered under the instance registry key when
// its last folder name is the revision code; the application-data folder of
// the system (all users or the current user).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brennic {

class TVariableManager;
struct InterpreterServices;

// Everything the bootstrap asks of the system. Every query reports failure as
// an empty text or nullopt; none of them throws.
class InstanceSystem {
 public:
  virtual ~InstanceSystem() = default;
  [[nodiscard]] virtual bool isAdministrator() const = 0;
  // "ProgramFilesDir" under HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion.
  [[nodiscard]] virtual std::string programFilesFolder() const = 0;
  // The parent folder of the user's documents folder.
  [[nodiscard]] virtual std::string documentsParentFolder() const = 0;
  // Default value of the instance registry key of the product (all-users
  // root first, then the current user's).
  [[nodiscard]] virtual std::string registeredCacheFolder(std::string_view productCode) const = 0;
  // "UninstallString" of the title's uninstall entry under HKEY_LOCAL_MACHINE
  // (|allUsers|) or HKEY_CURRENT_USER; empty when there is none.
  [[nodiscard]] virtual std::string uninstallString(bool allUsers,
                                                    std::string_view title) const = 0;
  // Common application data (all users) or the user's local, else roaming,
  // application data; else the desktop's parent + "Application Data".
  [[nodiscard]] virtual std::string applicationDataFolder(bool allUsers) const = 0;
  // The three lines of an "instance.dat" file, or nullopt when it is absent.
  [[nodiscard]] virtual std::optional<std::string> readTextFile(const std::string& path) const = 0;
  [[nodiscard]] virtual bool fileExists(const std::string& path) const = 0;
  // Names (without folder) of the ".dat" files of a folder; empty when the
  // folder is absent or cannot be listed.
  [[nodiscard]] virtual std::vector<std::string> dataFileNames(const std::string& folder) const = 0;
  // Installer state of the product (5 = installed) and its installed package
  // code; nullopt when the installer cannot answer.
  [[nodiscard]] virtual std::optional<int> productState(std::string_view productCode) const = 0;
  [[nodiscard]] virtual std::optional<std::string> installedPackageCode(
      std::string_view productCode) const = 0;
  // Creates a folder with all missing parents. Returns the folders it
  // created, outermost first, or nullopt when the folder cannot be made (what
  // was created before the failure is removed again).
  [[nodiscard]] virtual std::optional<std::vector<std::string>> createFolders(
      const std::string& path) const = 0;
  // Removes an empty folder; failures are ignored.
  virtual void removeFolder(const std::string& path) const = 0;
};

struct InstanceIdentity {
  std::string productCode;   // GUID in braces
  std::string revisionCode;  // GUID in braces; names the cache folder
  std::string title;
};

struct BootstrapSettings {
  InstanceIdentity scriptIdentity;  // the script's product fields
  std::string engineFolder;         // with a trailing backslash
  std::string engineFileName;       // "setup.exe"
  std::string dataFolder;           // the data folder set by start-up
  // Engine folder + stem + ".msp": a setup that carries it patches the
  // installed product.
  std::string patchFile;
  int buildMode = 1;
  // The compiler variable LOADOLDDATA expands to "TRUE": an upgrade starts
  // from the choices saved with the instance it replaces.
  bool loadOldData = false;
};

// The steps of a maintenance run the bootstrap hands on (instance data and
// property record); absent hooks do nothing.
struct BootstrapHooks {
  // Clears the component lists and defines the predefined component selected.
  std::function<void()> resetComponents;
  std::function<void()> clearPropertyRecord;
  // Reads an instance data file (full, sizes kept) when it exists.
  std::function<void(const std::string& path)> readInstanceData;
  // Maintenance: instance data, selected size and the ".par" property record.
  std::function<void(const std::string& cacheFolder)> loadMaintenanceData;
  // Upgrade with LOADOLDDATA: the old instance's data file (full, sizes
  // dropped, since they describe the old package).
  std::function<void(const std::string& path)> readOldInstanceData;
};

inline constexpr int kProductStateInstalled = 5;
inline constexpr std::string_view kInstanceRegistryKey = "SOFTWARE\\Oldavo\\Brennic\\Ident.Cache\\";

// True for a GUID text in braces ("{" 8-4-4-4-12 hexadecimal digits "}").
bool isBracedGuid(std::string_view text);

class InstanceBootstrap {
 public:
  InstanceBootstrap(const InstanceSystem& system, BootstrapSettings settings,
                    BootstrapHooks hooks = {});

  // Runs the bootstrap against the variable store (context "Bootstrap").
  void run(TVariableManager& variables);

  // Before every line: when OVERRIDECACHE names a location not yet applied,
  // proves it usable by creating it (and removing what was created), then
  // takes it with a trailing backslash and runs the bootstrap again; an
  // unusable location empties OVERRIDECACHE.
  void checkCacheOverride(TVariableManager& variables);

  // Before every line: UNINSTALLLINK and ENGINECACHE from the cache root for
  // the current ALLUSERS. The root is remembered per (OVERRIDECACHE, ALLUSERS),
  // so a line that changes neither touches no registry.
  // In build mode 3 both name the engine registered as the installed
  // product's uninstaller; read again only when ALLUSERS or TITLE change.
  void refreshLinks(TVariableManager& variables);
  // A patch setup, after the bootstrap and the predefined variables: loads
  // the installed instance's data and property record from the cache folder
  // that the product's uninstall entry (current user first) names.
  void preparePatch(TVariableManager& variables);
  // Transform Instance: the run goes on under the given product and revision
  // codes, and the bootstrap runs again for them.
  void transform(TVariableManager& variables, const std::string& productCode,
                 const std::string& revisionCode);

  // Forgets the remembered cache roots (after the cache or its registry key
  // was written).
  void invalidateCacheRoot();

  [[nodiscard]] const InstanceIdentity& identity() const { return identity_; }
  [[nodiscard]] bool runsFromCache() const { return runsFromCache_; }
  [[nodiscard]] std::string cacheRoot(const TVariableManager& variables, bool allUsers);
  [[nodiscard]] std::string defaultTarget() const;
  // The per-user cache folder of the instance when it holds the instance data
  // file, else the all-users one.
  // In build mode 3 the installed instance's folder name (as a patch setup
  // finds it) stands for the revision code.
  [[nodiscard]] std::string instanceCacheFolderForReading(const TVariableManager& variables);
  // The installed instance's cache folder a patch setup loaded; empty in any
  // other run.
  [[nodiscard]] const std::string& patchedInstanceFolder() const { return patchedInstanceFolder_; }

 private:
  // The data file of the instance an upgrade replaces, found in the folder
  // its instance registry key names; nothing when none can be told apart.
  [[nodiscard]] std::optional<std::string> oldInstanceDataFile() const;
  // The root under which the cache folder |folderName| lies: OVERRIDECACHE,
  // the registered folder when its last name is |folderName|, or the
  // application-data folder.
  [[nodiscard]] std::string findCacheRoot(const std::string& overrideValue, bool allUsers,
                                          std::string_view folderName) const;
  [[nodiscard]] std::string folderForReading(const TVariableManager& variables,
                                             const std::string& folderName);
  // The last folder name of the engine the title's uninstall entry names,
  // the current user's entry first; empty when there is none.
  [[nodiscard]] std::string installedInstanceFolderName(const TVariableManager& variables) const;

  const InstanceSystem& system_;
  BootstrapSettings settings_;
  BootstrapHooks hooks_;
  InstanceIdentity identity_;
  bool runsFromCache_ = false;
  std::optional<std::string> appliedOverride_;

  struct RootCache {
    bool valid = false;
    std::string overrideValue;
    std::string root;
  };
  RootCache roots_[2];  // [allUsers]

  struct InstalledLink {
    bool valid = false;
    bool allUsers = false;
    std::string title;
    std::string engine;
  };
  InstalledLink installedLink_;
  std::string patchedInstanceFolder_;
};

// Joins the bootstrap to the interpreter: the set-up bootstrap, then before
// every line the cache override check and the link refresh. Both objects must
// outlive the run.
void attachInstanceBootstrap(InstanceBootstrap& bootstrap, TVariableManager& variables,
                             InterpreterServices& services);

}  // namespace brennic

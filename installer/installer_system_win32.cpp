#include "installer/installer_system_win32.h"

#include <objbase.h>
#include <shlobj.h>

#include "installer/installer_state.h"
#include "installer/package_edits.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "system/system_view.h"

namespace brennic {
namespace {

constexpr char kUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// COM for the folder browser's new dialog style, balanced on this thread.
class ComScope {
 public:
  ComScope() : initialised_(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;
  ~ComScope() {
    if (initialised_) ::CoUninitialize();
  }

 private:
  bool initialised_;
};

}  // namespace

std::string Win32InstallerSystem::uninstallString(bool allUsers, const std::string& title) const {
  const platform::RegistryReadResult read =
      platform::readRegistryValue(allUsers ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
                                  kUninstallKey + title, "UninstallString", registryViewFlag());
  return read.status == platform::RegistryReadStatus::kValue ? read.text : std::string();
}

bool Win32InstallerSystem::fileExists(const std::string& path) const {
  return platform::fileExists(path);
}

bool Win32InstallerSystem::folderExists(const std::string& path) const {
  return platform::folderExists(path);
}

std::optional<std::string> Win32InstallerSystem::browseForFolder(const std::string& title) {
  const ComScope com;
  BROWSEINFOA browse{};
  browse.hwndOwner = ::GetActiveWindow();
  browse.lpszTitle = title.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  PIDLIST_ABSOLUTE chosen = ::SHBrowseForFolderA(&browse);
  if (chosen == nullptr) return std::nullopt;
  char path[MAX_PATH] = {};
  const bool named = ::SHGetPathFromIDListA(chosen, path) != FALSE;
  ::CoTaskMemFree(chosen);
  if (!named) return std::string();  // not a file-system folder: ask again
  return std::string(path);
}

void Win32InstallerSystem::applyLocalisedEdits(const std::string& package,
                                               const InstallerState& state) {
  applyShortcutEdits(package, state.shortcutEdits);
  applyProgIdEdits(package, state.progIdEdits);
}

InstallerRunResult Win32InstallerSystem::runInstaller(RunContext& run, Host& host,
                                                      InstallerRunRequest request,
                                                      bool progressDialog) {
  return RunInstaller(run, host, std::move(request), progressDialog, services_);
}

}  // namespace brennic

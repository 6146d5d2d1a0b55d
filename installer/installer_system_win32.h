#pragma once
// The installer system of a Windows run: the registry, the shell's folder
// browser, msi.dll and the installer thread.
#include "installer/apply_changes.h"
#include "installer/installer_run_win32.h"

namespace brennic {

class Win32InstallerSystem final : public InstallerSystem {
 public:
  explicit Win32InstallerSystem(InstallerRunServices services) : services_(std::move(services)) {}

  [[nodiscard]] std::string uninstallString(bool allUsers, const std::string& title) const override;
  [[nodiscard]] bool fileExists(const std::string& path) const override;
  [[nodiscard]] bool folderExists(const std::string& path) const override;
  [[nodiscard]] std::optional<std::string> browseForFolder(const std::string& title) override;
  void applyLocalisedEdits(const std::string& package, const InstallerState& state) override;
  InstallerRunResult runInstaller(RunContext& run, Host& host, InstallerRunRequest request,
                                  bool progressDialog) override;

 private:
  InstallerRunServices services_;
};

}  // namespace brennic

#pragma once
// Process token questions and the protection of folders an elevated run makes.

#include <windows.h>

#include <memory>

namespace brennic::platform {

// True when the process token is an enabled member of the local
// Administrators group.
[[nodiscard]] bool isAdministratorsMember();

// True when the process token is elevated, or (on systems without elevation)
// when it is an enabled member of the Administrators group.
[[nodiscard]] bool runsElevated();

// Security attributes for a folder that only Administrators and SYSTEM may
// change; authenticated users may read and list it. Objects inside inherit
// the protection.
class AdminOnlyFolderSecurity {
 public:
  AdminOnlyFolderSecurity();
  ~AdminOnlyFolderSecurity();
  AdminOnlyFolderSecurity(const AdminOnlyFolderSecurity&) = delete;
  AdminOnlyFolderSecurity& operator=(const AdminOnlyFolderSecurity&) = delete;

  // Nothing when the descriptor could not be built.
  [[nodiscard]] SECURITY_ATTRIBUTES* attributes();

 private:
  PSECURITY_DESCRIPTOR descriptor_ = nullptr;
  SECURITY_ATTRIBUTES attributes_{};
};

}  // namespace brennic::platform

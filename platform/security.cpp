#include "platform/security.h"

#include <sddl.h>

#include "platform/scoped_handle.h"

namespace brennic::platform {

bool isAdministratorsMember() {
  SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
  PSID administrators = nullptr;
  if (!::AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID,
                                  DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &administrators)) {
    return false;
  }
  BOOL member = FALSE;
  if (!::CheckTokenMembership(nullptr, administrators, &member)) member = FALSE;
  ::FreeSid(administrators);
  return member != FALSE;
}

bool runsElevated() {
  HANDLE rawToken = nullptr;
  if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &rawToken)) {
    ScopedKernelHandle token(rawToken);
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    if (::GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof elevation, &size)) {
      if (elevation.TokenIsElevated) return true;
    }
  }
  return isAdministratorsMember();
}

AdminOnlyFolderSecurity::AdminOnlyFolderSecurity() {
  // Owner Administrators; protected DACL: full control for Administrators and
  // SYSTEM, read and execute for authenticated users, inherited by children.
  constexpr const char* kDescriptor = "O:BAD:PAI(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)(A;OICI;FRFX;;;AU)";
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorA(kDescriptor, SDDL_REVISION_1,
                                                              &descriptor_, nullptr)) {
    descriptor_ = nullptr;
    return;
  }
  attributes_.nLength = sizeof attributes_;
  attributes_.lpSecurityDescriptor = descriptor_;
  attributes_.bInheritHandle = FALSE;
}

AdminOnlyFolderSecurity::~AdminOnlyFolderSecurity() {
  if (descriptor_ != nullptr) ::LocalFree(descriptor_);
}

SECURITY_ATTRIBUTES* AdminOnlyFolderSecurity::attributes() {
  return descriptor_ != nullptr ? &attributes_ : nullptr;
}

}  // namespace brennic::platform

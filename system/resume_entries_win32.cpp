#include <windows.h>

#include <string>

#include "platform/scoped_handle.h"
#include "system/resume_entries.h"
#include "system/system_view.h"

namespace brennic {

namespace {

void deleteRunValue(HKEY root, const std::string& valueName) {
  const std::string subKey(kRunKey);
  HKEY raw = nullptr;
  // The Run keys the engine writes its resume entries to lie in its default
  // view (the 32-bit one on 64-bit Windows), in both builds.
  const REGSAM access = KEY_SET_VALUE | defaultRegistryViewFlag(currentViewPlatform());
  if (::RegCreateKeyExA(root, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                        &raw, nullptr) != ERROR_SUCCESS) {
    return;
  }
  const platform::ScopedRegistryKey key(raw);
  ::RegDeleteValueA(key.get(), valueName.c_str());
}

}  // namespace

void clearResumeEntries(std::string_view productCode) {
  const std::string name = resumeValueName(productCode);
  if (name.empty()) return;
  deleteRunValue(HKEY_CURRENT_USER, name);
  deleteRunValue(HKEY_LOCAL_MACHINE, name);
}

}  // namespace brennic

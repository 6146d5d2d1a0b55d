#include "system/default_view_registry_win32.h"

#include "platform/registry.h"
#include "system/system_view.h"

namespace brennic {

std::string readDefaultViewText(HKEY root, std::string_view key, std::string_view name,
                                std::string_view nativeName) {
  for (const ViewedRegistryValue& read :
       defaultViewReads(currentViewPlatform(), name, nativeName)) {
    platform::RegistryReadResult result =
        platform::readRegistryValue(root, key, read.name, read.viewFlag);
    if (result.status == platform::RegistryReadStatus::kValue) return std::move(result.text);
  }
  return {};
}

}  // namespace brennic

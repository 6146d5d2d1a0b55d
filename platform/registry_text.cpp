#include "platform/registry_text.h"

#include <vector>

#include "platform/scoped_handle.h"

namespace brennic::platform {

std::string readRegistryText(HKEY key, const std::string& subKey, const std::string& valueName) {
  HKEY rawKey = nullptr;
  if (::RegOpenKeyExA(key, subKey.c_str(), 0, KEY_QUERY_VALUE, &rawKey) != ERROR_SUCCESS) {
    return {};
  }
  ScopedRegistryKey opened(rawKey);
  DWORD type = 0;
  DWORD size = 0;
  if (::RegQueryValueExA(opened.get(), valueName.c_str(), nullptr, &type, nullptr, &size) !=
          ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return {};
  }
  std::vector<char> buffer(size + 1, '\0');
  if (::RegQueryValueExA(opened.get(), valueName.c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS) {
    return {};
  }
  return std::string(buffer.data());
}

}  // namespace brennic::platform

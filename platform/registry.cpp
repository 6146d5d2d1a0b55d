#include "platform/registry.h"

#include <cstdint>
#include <vector>

#include "platform/scoped_handle.h"

namespace brennic::platform {

HKEY registryRootFromNumber(int root) {
  switch (root) {
    case 0:
      return HKEY_CLASSES_ROOT;
    case 1:
      return HKEY_CURRENT_USER;
    case 2:
      return HKEY_LOCAL_MACHINE;
    case 3:
      return HKEY_USERS;
    case 4:
      return HKEY_CURRENT_CONFIG;
    default:
      return nullptr;
  }
}

RegistryReadResult readRegistryValue(HKEY root, std::string_view keyPath,
                                     std::string_view valueName, REGSAM viewFlag) {
  RegistryReadResult result;
  if (root == nullptr) return result;

  const std::string path(keyPath);
  const std::string name(valueName);
  HKEY opened = nullptr;
  if (::RegOpenKeyExA(root, path.c_str(), 0, KEY_READ | viewFlag, &opened) != ERROR_SUCCESS) {
    return result;
  }
  const ScopedRegistryKey key(opened);

  DWORD type = 0;
  DWORD size = 0;
  LONG status = ::RegQueryValueExA(key.get(), name.c_str(), nullptr, &type, nullptr, &size);
  if (status == ERROR_FILE_NOT_FOUND) {
    result.status = RegistryReadStatus::kNoValue;
    return result;
  }
  if (status != ERROR_SUCCESS) {
    result.status = RegistryReadStatus::kReadError;
    return result;
  }

  switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
      // The value may grow between the two calls; retry a few times.
      std::vector<char> buffer;
      for (int attempt = 0; attempt < 4; ++attempt) {
        buffer.assign(static_cast<std::size_t>(size) + 1, '\0');
        DWORD got = size;
        status = ::RegQueryValueExA(key.get(), name.c_str(), nullptr, &type,
                                    reinterpret_cast<BYTE*>(buffer.data()), &got);
        if (status == ERROR_MORE_DATA) {
          size = got;
          continue;
        }
        if (status != ERROR_SUCCESS) break;
        std::string text(buffer.data(), got);
        // Stored strings usually carry their terminating null; a value may
        // also hold text after an embedded null, which string reads stop at.
        text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
        result.status = RegistryReadStatus::kValue;
        result.text = std::move(text);
        return result;
      }
      result.status = RegistryReadStatus::kReadError;
      return result;
    }
    case REG_DWORD: {
      DWORD value = 0;
      DWORD got = sizeof(value);
      status = ::RegQueryValueExA(key.get(), name.c_str(), nullptr, &type,
                                  reinterpret_cast<BYTE*>(&value), &got);
      if (status != ERROR_SUCCESS || got != sizeof(value)) {
        result.status = RegistryReadStatus::kReadError;
        return result;
      }
      result.status = RegistryReadStatus::kValue;
      result.text = std::to_string(static_cast<std::int32_t>(value));
      return result;
    }
    case REG_BINARY:
      result.status = RegistryReadStatus::kBinary;
      return result;
    default:
      result.status = RegistryReadStatus::kUnknownType;
      return result;
  }
}

}  // namespace brennic::platform

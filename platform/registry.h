#pragma once
// Reading registry values as the script sees them.

#include <windows.h>

#include <string>
#include <string_view>

namespace brennic::platform {

enum class RegistryReadStatus {
  kValue,        // text holds the value
  kNoKey,        // the key cannot be opened (or the root is unknown)
  kNoValue,      // the key has no such value
  kUnknownType,  // neither string, expandable string, 32-bit number nor binary
  kBinary,       // binary data
  kReadError,    // the value exists but could not be read
};

struct RegistryReadResult {
  RegistryReadStatus status = RegistryReadStatus::kNoKey;
  // String values as stored (expandable strings unexpanded, without the
  // terminating null), 32-bit numbers in signed decimal; empty otherwise.
  std::string text;
};

// The predefined key for a script's root number: 0 HKEY_CLASSES_ROOT,
// 1 HKEY_CURRENT_USER, 2 HKEY_LOCAL_MACHINE, 3 HKEY_USERS, 4
// HKEY_CURRENT_CONFIG; nullptr for any other number.
HKEY registryRootFromNumber(int root);

// Opens |keyPath| under |root| read-only (KEY_READ plus |viewFlag|, the
// registry view) and reads |valueName|. Never throws; a null root gives kNoKey.
RegistryReadResult readRegistryValue(HKEY root, std::string_view keyPath,
                                     std::string_view valueName, REGSAM viewFlag);

}  // namespace brennic::platform

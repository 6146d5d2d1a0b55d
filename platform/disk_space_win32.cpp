#include <windows.h>

#include "platform/disk_space.h"

namespace brennic::platform {

std::optional<std::uint64_t> freeBytesAvailable(const std::string& folder) {
  ULARGE_INTEGER available{};
  if (!::GetDiskFreeSpaceExA(folder.c_str(), &available, nullptr, nullptr)) return std::nullopt;
  return available.QuadPart;
}

}  // namespace brennic::platform

#include "platform/file_version.h"

#include <windows.h>

#include <vector>

#include "platform/system_library.h"

namespace brennic::platform {
namespace {

// version.dll is no library the system preloads: bound at load time, a copy
// beside the setup program would be loaded instead of the system's. It is
// therefore loaded here, from the system folder only, on first use.
struct VersionLibrary {
  using SizeFn = DWORD(WINAPI*)(LPCSTR, LPDWORD);
  using InfoFn = BOOL(WINAPI*)(LPCSTR, DWORD, DWORD, LPVOID);
  using QueryFn = BOOL(WINAPI*)(LPCVOID, LPCSTR, LPVOID*, PUINT);

  ScopedModule module = loadSystemLibrary("version.dll");
  SizeFn infoSize = procAddress<SizeFn>(module.get(), "GetFileVersionInfoSizeA");
  InfoFn info = procAddress<InfoFn>(module.get(), "GetFileVersionInfoA");
  QueryFn query = procAddress<QueryFn>(module.get(), "VerQueryValueA");

  [[nodiscard]] bool usable() const { return infoSize && info && query; }
};

const VersionLibrary& versionLibrary() {
  static const VersionLibrary library;
  return library;
}

}  // namespace

std::optional<std::array<std::uint16_t, 4>> readFileVersion(const std::string& path) {
  const VersionLibrary& library = versionLibrary();
  if (!library.usable()) return std::nullopt;
  DWORD ignored = 0;
  const DWORD size = library.infoSize(path.c_str(), &ignored);
  if (size == 0) return std::nullopt;
  std::vector<char> data(size);
  if (!library.info(path.c_str(), 0, size, data.data())) return std::nullopt;

  void* block = nullptr;
  UINT blockSize = 0;
  char root[] = "\\";
  if (!library.query(data.data(), root, &block, &blockSize) || block == nullptr ||
      blockSize < sizeof(VS_FIXEDFILEINFO)) {
    return std::nullopt;
  }
  const auto* info = static_cast<const VS_FIXEDFILEINFO*>(block);
  if (info->dwSignature != 0xFEEF04BD) return std::nullopt;
  return std::array<std::uint16_t, 4>{HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS),
                                      HIWORD(info->dwFileVersionLS), LOWORD(info->dwFileVersionLS)};
}

}  // namespace brennic::platform

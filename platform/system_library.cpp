#include "platform/system_library.h"

#include <windows.h>

namespace brennic::platform {
namespace {

// These flags exist on every system with the search facility; older headers
// may lack them.
constexpr DWORD kSearchSystem32 = 0x00000800;  // LOAD_LIBRARY_SEARCH_SYSTEM32

bool searchFacilityPresent() {
  static const bool present = [] {
    HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
    return kernel != nullptr && ::GetProcAddress(kernel, "SetDefaultDllDirectories") != nullptr;
  }();
  return present;
}

std::string systemFolder() {
  char buffer[MAX_PATH + 1] = {};
  const UINT length = ::GetSystemDirectoryA(buffer, MAX_PATH);
  if (length == 0 || length > MAX_PATH) return {};
  return std::string(buffer, length);
}

}  // namespace

bool restrictLibrarySearchToSystem() {
  HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
  if (kernel == nullptr) return false;
  using SetDirectoryFn = BOOL(WINAPI*)(LPCSTR);
  if (auto setDirectory = procAddress<SetDirectoryFn>(kernel, "SetDllDirectoryA")) {
    setDirectory("");  // takes the current folder off the search path
  }
  using SetDefaultFn = BOOL(WINAPI*)(DWORD);
  auto setDefault = procAddress<SetDefaultFn>(kernel, "SetDefaultDllDirectories");
  return setDefault != nullptr && setDefault(kSearchSystem32) != FALSE;
}

ScopedModule loadSystemLibrary(const std::string& fileName) {
  if (searchFacilityPresent()) {
    return ScopedModule(::LoadLibraryExA(fileName.c_str(), nullptr, kSearchSystem32));
  }
  const std::string folder = systemFolder();
  if (folder.empty()) return ScopedModule();
  return ScopedModule(::LoadLibraryA((folder + "\\" + fileName).c_str()));
}

ScopedModule loadLibraryByPath(const std::string& fullPath) {
  if (searchFacilityPresent()) {
    return ScopedModule(::LoadLibraryExA(fullPath.c_str(), nullptr, kSearchSystem32));
  }
  return ScopedModule(::LoadLibraryExA(fullPath.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

ScopedModule loadLibraryByPath(const std::wstring& fullPath) {
  if (searchFacilityPresent()) {
    return ScopedModule(::LoadLibraryExW(fullPath.c_str(), nullptr, kSearchSystem32));
  }
  return ScopedModule(::LoadLibraryExW(fullPath.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

}  // namespace brennic::platform

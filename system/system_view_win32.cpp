#include <windows.h>

#include "script/path_text.h"
#include "system/system_view_platform.h"

namespace brennic::system_view_platform {
namespace {

using IsWow64ProcessFunction = BOOL(WINAPI*)(HANDLE, PBOOL);
using DisableRedirectionFunction = BOOL(WINAPI*)(PVOID*);
using RevertRedirectionFunction = BOOL(WINAPI*)(PVOID);

// Looked up at run time: old systems do not have them, and then behave as
// 32-bit systems.
template <typename Function>
Function kernelFunction(const char* name) {
  HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
  if (kernel == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(kernel, name)));
}

std::string folderFrom(UINT (*query)(LPSTR, UINT)) {
  char buffer[MAX_PATH + 1] = {};
  const UINT length = query(buffer, MAX_PATH);
  if (length == 0 || length > MAX_PATH) return {};
  std::string folder(buffer, length);
  return withoutTrailingBackslash(folder);
}

UINT systemDirectory(LPSTR buffer, UINT size) { return ::GetSystemDirectoryA(buffer, size); }

UINT wow64Directory(LPSTR buffer, UINT size) {
  using Function = UINT(WINAPI*)(LPSTR, UINT);
  static const auto function = kernelFunction<Function>("GetSystemWow64DirectoryA");
  return function == nullptr ? 0 : function(buffer, size);
}

}  // namespace

ViewPlatform detect() {
  ViewPlatform platform;
  platform.engineIs64Bit = sizeof(void*) == 8;
  if (!platform.engineIs64Bit) {
    const auto isWow64 = kernelFunction<IsWow64ProcessFunction>("IsWow64Process");
    BOOL emulated = FALSE;
    platform.underEmulation =
        isWow64 != nullptr && isWow64(::GetCurrentProcess(), &emulated) && emulated;
  }
  return platform;
}

bool disableRedirection(void** slot) {
  const auto disable = kernelFunction<DisableRedirectionFunction>("Wow64DisableWow64FsRedirection");
  return disable != nullptr && disable(slot);
}

void revertRedirection(void* slot) {
  const auto revert = kernelFunction<RevertRedirectionFunction>("Wow64RevertWow64FsRedirection");
  if (revert != nullptr) revert(slot);
}

std::string systemFolder() { return folderFrom(systemDirectory); }

std::string thirtyTwoBitSystemFolder() { return folderFrom(wow64Directory); }

}  // namespace brennic::system_view_platform

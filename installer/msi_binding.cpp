#include "installer/msi_binding.h"

#include <mutex>
#include <string>

#include "script/handler_context.h"

namespace brennic {

namespace {

// The library stays loaded for the life of the process once bound.
HMODULE loadMsi() {
  if (HMODULE loaded = ::GetModuleHandleA("msi.dll")) return loaded;
  // Only the system folder is searched, so a planted msi.dll beside the
  // setup or in the current folder is never picked up.
  if (HMODULE module = ::LoadLibraryExA("msi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
    return module;
  }
  // Systems without the search flags: the full system path.
  char folder[MAX_PATH];
  const UINT length = ::GetSystemDirectoryA(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::string path = std::string(folder, length) + "\\msi.dll";
  return ::LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

HMODULE msiModule() {
  static std::once_flag once;
  static HMODULE module = nullptr;
  std::call_once(once, [] { module = loadMsi(); });
  if (module == nullptr) {
    throw ScriptRuntimeError("Library not found: " + std::string(kMsiLibraryName));
  }
  return module;
}

template <typename Function>
Function bind(const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(bindMsiFunction(name)));
}

}  // namespace

FARPROC bindMsiFunction(const char* name) {
  const FARPROC function = ::GetProcAddress(msiModule(), name);
  if (function == nullptr) {
    throw ScriptRuntimeError("Function not found: " + std::string(kMsiLibraryName) + "." + name);
  }
  return function;
}

int MsiQueryProductState(std::string_view productCode) {
  using Function = int(WINAPI*)(const char*);
  static const Function query = bind<Function>("MsiQueryProductStateA");
  const std::string code(productCode);
  return query(code.c_str());
}

std::optional<std::string> MsiGetProductInfo(std::string_view productCode,
                                             std::string_view property) {
  using Function = UINT(WINAPI*)(const char*, const char*, char*, DWORD*);
  static const Function getInfo = bind<Function>("MsiGetProductInfoA");
  const std::string code(productCode);
  const std::string name(property);
  char buffer[260] = {};
  DWORD size = sizeof buffer;
  if (getInfo(code.c_str(), name.c_str(), buffer, &size) != ERROR_SUCCESS) return std::nullopt;
  return std::string(buffer, size < sizeof buffer ? size : sizeof buffer - 1);
}

}  // namespace brennic

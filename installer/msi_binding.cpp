#include "installer/msi_binding.h"

#include <mutex>
#include <string>

#include "platform/system_library.h"
#include "script/handler_context.h"

namespace brennic {

namespace {

// The library stays loaded for the life of the process once bound.
HMODULE loadMsi() {
  if (HMODULE loaded = ::GetModuleHandleA("msi.dll")) return loaded;
  // A planted msi.dll beside the setup or in the current folder is never
  // picked up.
  return platform::loadSystemLibrary("msi.dll").release();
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

#pragma once
// Loading of libraries bound at run time. System libraries come only from the
// system folder, so a planted copy beside the program or in the current
// folder is never picked up.

#include <windows.h>

#include <string>

#include "platform/scoped_handle.h"

namespace brennic::platform {

// Makes the system folder the only search place for libraries loaded by name
// from now on (the program's folder and the current folder drop out). Returns
// false on systems without that facility; then the current folder is at
// least taken off the search path.
bool restrictLibrarySearchToSystem();

// Loads a system library (e.g. "msi.dll") from the system folder only.
[[nodiscard]] ScopedModule loadSystemLibrary(const std::string& fileName);

// Loads a library by its full path; the libraries it imports come from the
// system folder only (never from its own folder, where the setup's files lie).
[[nodiscard]] ScopedModule loadLibraryByPath(const std::string& fullPath);
// The same for a path that may hold characters outside the code page.
[[nodiscard]] ScopedModule loadLibraryByPath(const std::wstring& fullPath);

// The export |name| of |module| as a function pointer of type |Function|;
// null when the module lacks it.
template <typename Function>
[[nodiscard]] Function procAddress(HMODULE module, const char* name) {
  // Going through void(*)() keeps the conversion free of type-punning warnings.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

}  // namespace brennic::platform

#pragma once
// The one gateway to Windows Installer (msi.dll, ANSI entry points). The
// library is loaded from the system folder and each function is bound on its
// first use. A missing library raises "Library not found: msi.dll", a missing
// function "Function not found: msi.dll.<name>"; both are ScriptRuntimeError,
// a runtime error of the script line that needed the call.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace brennic {

inline constexpr std::string_view kMsiLibraryName = "msi.dll";

// The address of an msi.dll export, loading the library on first use. Throws
// ScriptRuntimeError as described above. Thread-safe.
FARPROC bindMsiFunction(const char* name);

// MsiQueryProductStateA: the product's installation state (5 = installed,
// -1 = unknown product).
int MsiQueryProductState(std::string_view productCode);

// MsiGetProductInfoA: a property of an installed product ("PackageCode" ...)
// read into a 260-byte buffer; nullopt when the installer reports an error.
std::optional<std::string> MsiGetProductInfo(std::string_view productCode,
                                             std::string_view property);

}  // namespace brennic

#pragma once
// The one gateway to Windows Installer (msi.dll, ANSI entry points). The
// library is loaded from the system folder and each function is bound on its
// first use. A missing library raises "Library not found: msi.dll", a missing
// function "Function not found: msi.dll.<name>"; both are ScriptRuntimeError,
// a runtime error of the script line that needed the call. A worker thread
// binds nothing of its own: whoever starts it calls bindAll() first, so the
// error belongs to the script line.

#include <windows.h>
// msi.dll's headers need the Windows types first; they give the types and
// constants only, nothing here links against msi.dll.
#include <msi.h>
#include <msiquery.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scoped_handle.h"

namespace brennic {

inline constexpr std::string_view kMsiLibraryName = "msi.dll";

// The address of an msi.dll export, loading the library on first use. Throws
// ScriptRuntimeError as described above. Thread-safe.
FARPROC bindMsiFunction(const char* name);

// One msi.dll function, bound on its first call (thread-safe); a failed
// binding is tried again at the next call.
template <typename Function>
class MsiFunction {
 public:
  explicit constexpr MsiFunction(const char* name) : name_(name) {}
  MsiFunction(const MsiFunction&) = delete;
  MsiFunction& operator=(const MsiFunction&) = delete;

  template <typename... Args>
  decltype(auto) operator()(Args&&... args) const {
    return function()(std::forward<Args>(args)...);
  }
  void bind() const { function(); }

 private:
  Function function() const {
    std::call_once(once_, [this] {
      function_ = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(bindMsiFunction(name_)));
    });
    return function_;
  }
  const char* name_;
  mutable std::once_flag once_;
  mutable Function function_ = nullptr;
};

// The functions the engine calls, named after their exports without the
// character-set suffix.
namespace msi {
inline const MsiFunction<UINT(WINAPI*)(LPCSTR, LPCSTR, MSIHANDLE*)> OpenDatabase{
    "MsiOpenDatabaseA"};
inline const MsiFunction<UINT(WINAPI*)(MSIHANDLE, LPCSTR, MSIHANDLE*)> DatabaseOpenView{
    "MsiDatabaseOpenViewA"};
inline const MsiFunction<UINT(WINAPI*)(MSIHANDLE, MSIHANDLE)> ViewExecute{"MsiViewExecute"};
inline const MsiFunction<UINT(WINAPI*)(MSIHANDLE, MSIHANDLE*)> ViewFetch{"MsiViewFetch"};
inline const MsiFunction<UINT(WINAPI*)(MSIHANDLE, MSIMODIFY, MSIHANDLE)> ViewModify{
    "MsiViewModify"};
inline const MsiFunction<UINT(WINAPI*)(MSIHANDLE)> ViewClose{"MsiViewClose"};
inline const MsiFunction<MSIHANDLE(WINAPI*)(UINT)> CreateRecord{"MsiCreateRecord"};
inline const MsiFunction<int(WINAPI*)(MSIHANDLE, UINT)> RecordGetInteger{"MsiRecordGetInteger"};
inline const MsiFunction<UINT(WINAPI*)(MSIHANDLE, UINT, int)> RecordSetInteger{
    "MsiRecordSetInteger"};
inline const MsiFunction<UINT(WINAPI*)(MSIHANDLE, UINT, LPSTR, DWORD*)> RecordGetString{
    "MsiRecordGetStringA"};
inline const MsiFunction<UINT(WINAPI*)(MSIHANDLE, UINT, LPCSTR)> RecordSetString{
    "MsiRecordSetStringA"};
inline const MsiFunction<UINT(WINAPI*)(MSIHANDLE)> DatabaseCommit{"MsiDatabaseCommit"};
inline const MsiFunction<UINT(WINAPI*)(MSIHANDLE)> CloseHandle{"MsiCloseHandle"};
inline const MsiFunction<UINT(WINAPI*)(MSIHANDLE, LPCSTR, UINT, MSIHANDLE*)> GetSummaryInformation{
    "MsiGetSummaryInformationA"};
inline const MsiFunction<UINT(WINAPI*)(MSIHANDLE, UINT, UINT*, INT*, FILETIME*, LPSTR, DWORD*)>
    SummaryInfoGetProperty{"MsiSummaryInfoGetPropertyA"};
inline const MsiFunction<UINT(WINAPI*)(MSIHANDLE, UINT, UINT, INT, FILETIME*, LPCSTR)>
    SummaryInfoSetProperty{"MsiSummaryInfoSetPropertyA"};
inline const MsiFunction<UINT(WINAPI*)(MSIHANDLE)> SummaryInfoPersist{"MsiSummaryInfoPersist"};
inline const MsiFunction<UINT(WINAPI*)(DWORD, LPCSTR, DWORD)> EnableLog{"MsiEnableLogA"};
inline const MsiFunction<INSTALLUILEVEL(WINAPI*)(INSTALLUILEVEL, HWND*)> SetInternalUI{
    "MsiSetInternalUI"};
inline const MsiFunction<INSTALLUI_HANDLERA(WINAPI*)(INSTALLUI_HANDLERA, DWORD, LPVOID)>
    SetExternalUI{"MsiSetExternalUIA"};
inline const MsiFunction<INSTALLSTATE(WINAPI*)(LPCSTR)> QueryProductState{"MsiQueryProductStateA"};
inline const MsiFunction<UINT(WINAPI*)(LPCSTR, LPCSTR, LPSTR, DWORD*)> GetProductInfo{
    "MsiGetProductInfoA"};
inline const MsiFunction<UINT(WINAPI*)(LPCSTR, LPCSTR)> InstallProduct{"MsiInstallProductA"};
inline const MsiFunction<UINT(WINAPI*)(LPCSTR, LPCSTR, INSTALLTYPE, LPCSTR)> ApplyPatch{
    "MsiApplyPatchA"};
inline const MsiFunction<UINT(WINAPI*)(LPCSTR, LPCSTR, DWORD, LPCSTR)> SourceListAddSource{
    "MsiSourceListAddSourceA"};

// Binds every function above, so a worker thread that calls them meets no
// binding error (a missing one throws here, on the caller's thread).
void bindAll();

// Persist modes of OpenDatabase.
inline LPCSTR readOnly() { return nullptr; }
inline LPCSTR direct() { return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(2)); }
}  // namespace msi

// MSIHANDLE owned through the one RAII template; closing goes through the
// bound MsiCloseHandle (bound before any handle can exist).
struct MsiHandleTraits {
  using Handle = MSIHANDLE;
  static Handle invalid() { return 0; }
  static bool isInvalid(Handle h) { return h == 0; }
  static void close(Handle h) { msi::CloseHandle(h); }
};
using ScopedMsiHandle = platform::ScopedHandle<MsiHandleTraits>;

// MsiQueryProductStateA: the product's installation state (5 = installed,
// -1 = unknown product).
int MsiQueryProductState(std::string_view productCode);

// MsiGetProductInfoA: a property of an installed product ("PackageCode" ...)
// read into a 260-byte buffer; nullopt when the installer reports an error.
std::optional<std::string> MsiGetProductInfo(std::string_view productCode,
                                             std::string_view property);

}  // namespace brennic

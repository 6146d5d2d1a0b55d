#include "installer/msi_binding.h"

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

}  // namespace

FARPROC bindMsiFunction(const char* name) {
  const FARPROC function = ::GetProcAddress(msiModule(), name);
  if (function == nullptr) {
    throw ScriptRuntimeError("Function not found: " + std::string(kMsiLibraryName) + "." + name);
  }
  return function;
}

namespace msi {

void bindAll() {
  OpenDatabase.bind();
  DatabaseOpenView.bind();
  ViewExecute.bind();
  ViewFetch.bind();
  ViewModify.bind();
  ViewClose.bind();
  CreateRecord.bind();
  RecordGetInteger.bind();
  RecordSetInteger.bind();
  RecordGetString.bind();
  RecordSetString.bind();
  DatabaseCommit.bind();
  CloseHandle.bind();
  GetSummaryInformation.bind();
  SummaryInfoGetProperty.bind();
  SummaryInfoSetProperty.bind();
  SummaryInfoPersist.bind();
  EnableLog.bind();
  SetInternalUI.bind();
  SetExternalUI.bind();
  QueryProductState.bind();
  GetProductInfo.bind();
  InstallProduct.bind();
  ApplyPatch.bind();
  SourceListAddSource.bind();
}

}  // namespace msi

int MsiQueryProductState(std::string_view productCode) {
  const std::string code(productCode);
  return msi::QueryProductState(code.c_str());
}

std::optional<std::string> MsiGetProductInfo(std::string_view productCode,
                                             std::string_view property) {
  const std::string code(productCode);
  const std::string name(property);
  char buffer[260] = {};
  DWORD size = sizeof buffer;
  if (msi::GetProductInfo(code.c_str(), name.c_str(), buffer, &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::string(buffer, size < sizeof buffer ? size : sizeof buffer - 1);
}

}  // namespace brennic

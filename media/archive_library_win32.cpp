#include <windows.h>

#include <stdexcept>

#include "media/archive_library.h"
#include "platform/scoped_handle.h"
#include "platform/system_library.h"

namespace brennic {
namespace {

std::wstring libraryPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) throw std::runtime_error("The engine's own path is unknown");
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  path.erase(path.find_last_of(L"\\/") + 1);
  return path + L"vek.lib";
}

template <typename Function>
Function bind(HMODULE module, const char* name) {
  const auto address = platform::procAddress<Function>(module, name);
  if (address == nullptr) throw std::runtime_error(std::string("vek.lib lacks ") + name);
  return address;
}

ArchiveLibrary load() {
  const std::wstring path = libraryPath();
  // The module stays loaded for the rest of the process: the engine calls it
  // from workers until it ends. Its own imports come from the system folder
  // only, never from the setup's folder beside it.
  platform::ScopedModule guard = platform::loadLibraryByPath(path);
  HMODULE module = guard.get();
  if (module == nullptr) throw std::runtime_error("The archive library vek.lib cannot be loaded");
  ArchiveLibrary library;
  library.openListArchive = bind<archive::VekOpenListArchive>(module, "OpenListArchive");
  library.closeListArchive = bind<archive::VekCloseListArchive>(module, "CloseListArchive");
  library.extractArchive = bind<archive::VekExtractArchive>(module, "ExtractArchive");
  library.getLastArchiveError =
      bind<archive::VekGetLastArchiveError>(module, "GetLastArchiveError");
  (void)guard.release();
  return library;
}

}  // namespace

const ArchiveLibrary& archiveLibrary() {
  // A failed load throws out of the initializer and is retried on the next call.
  static const ArchiveLibrary library = load();
  return library;
}

}  // namespace brennic

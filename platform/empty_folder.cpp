#include "platform/empty_folder.h"

#include <windows.h>

#include <cstring>

#include "platform/file_system.h"
#include "platform/scoped_handle.h"

namespace brennic::platform {

void EmptyFolder(const std::string& folder, bool recursive) {
  std::string base = folder;
  if (!base.empty() && base.back() == '\\') base.pop_back();
  WIN32_FIND_DATAA entry{};
  ScopedFindHandle find(::FindFirstFileA((base + "\\*.*").c_str(), &entry));
  if (!find) return;
  do {
    if (std::strcmp(entry.cFileName, ".") == 0 || std::strcmp(entry.cFileName, "..") == 0) {
      continue;
    }
    const std::string path = base + "\\" + entry.cFileName;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      if (!recursive) continue;
      if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) EmptyFolder(path, true);
      setNormalAttributes(path);
      removeFolder(path);
    } else {
      setNormalAttributes(path);
      deleteFile(path);
    }
  } while (::FindNextFileA(find.get(), &entry));
}

void removeFolderTree(const std::string& folder) {
  if (folder.empty() || !folderExists(folder)) return;
  for (int pass = 0; pass < 3; ++pass) EmptyFolder(folder, true);
  std::string path = folder;
  if (path.size() > 3 && path.back() == '\\') path.pop_back();
  removeFolder(path);
}

}  // namespace brennic::platform

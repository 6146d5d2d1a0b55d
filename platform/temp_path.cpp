#include "platform/temp_path.h"

#include <windows.h>

#include "platform/file_system.h"

namespace brennic::platform {

std::string temporaryFolder() {
  char buffer[MAX_PATH + 1] = {};
  const DWORD length = ::GetTempPathA(MAX_PATH, buffer);
  if (length == 0 || length > MAX_PATH) return {};
  std::string folder(buffer, length);
  if (folder.back() != '\\') folder.push_back('\\');
  if (!folderExists(folder)) (void)createFolderTree(folder);
  return folder;
}

}  // namespace brennic::platform

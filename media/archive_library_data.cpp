#include "media/archive_library.h"
#include "platform/file_contents.h"
#include "platform/pe_image.h"

namespace brennic {

std::optional<std::string> archiveLibraryAppendedData(const std::string& engineFolder) {
  std::string folder = engineFolder;
  if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
#ifndef _WIN32
  for (char& c : folder) {
    if (c == '\\') c = '/';
  }
#endif
  const platform::FileContents library = platform::readFileContents(folder + "vek.lib");
  if (library.status != platform::FileReadStatus::kRead) return std::nullopt;
  const auto appended = platform::appendedData(library.bytes);
  if (!appended) return std::nullopt;
  return std::string(*appended);
}

}  // namespace brennic

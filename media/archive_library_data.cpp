#include <filesystem>
#include <fstream>
#include <iterator>

#include "media/archive_library.h"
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
  std::ifstream in(std::filesystem::path(folder + "vek.lib"), std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto appended = platform::appendedData(bytes);
  if (!appended) return std::nullopt;
  return std::string(*appended);
}

}  // namespace brennic

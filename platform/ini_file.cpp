#include "platform/ini_file.h"

#include <windows.h>

#include <vector>

namespace brennic::platform {

std::string readIniString(const std::string& path, const std::string& section,
                          const std::string& key, unsigned bufferSize) {
  if (bufferSize == 0) return {};
  std::vector<char> buffer(bufferSize, '\0');
  const DWORD length = ::GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer.data(),
                                                  bufferSize, path.c_str());
  return std::string(buffer.data(), length);
}

}  // namespace brennic::platform

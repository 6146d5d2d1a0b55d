#include "system/resume_entries.h"

namespace brennic {

std::string resumeValueName(std::string_view productCode) {
  constexpr std::size_t kLength = 8;
  if (productCode.size() < kLength + 1) return {};
  return std::string(productCode.substr(1, kLength));
}

std::string resumeValueData(std::string_view setupPath, std::string_view commandLine) {
  std::string data;
  data.reserve(setupPath.size() + commandLine.size() + 3);
  data.push_back('"');
  data.append(setupPath);
  data.push_back('"');
  if (!commandLine.empty()) {
    data.push_back(' ');
    data.append(commandLine);
  }
  return data;
}

}  // namespace brennic

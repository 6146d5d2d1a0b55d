// Native builds (tests) stand in POSIX services for the Windows ones.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "system/system_text.h"

extern char** environ;

namespace brennic {

std::string shortPathForm(std::string_view path) {
  struct stat info {};
  return ::stat(std::string(path).c_str(), &info) == 0 ? std::string(path) : std::string();
}

std::string longPathForm(std::string_view path) { return std::string(path); }

std::string expandEnvironmentName(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (name.empty() || value == nullptr) {
    // Built with append: GCC 12 at -O3 misreads "literal" + std::string as an
    // overlapping copy (-Wrestrict).
    std::string unexpanded(1, '%');
    return unexpanded.append(name).append(1, '%');
  }
  return value;
}

std::string environmentEntries() {
  std::string joined;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!joined.empty()) joined += "$NEWLINE$";
    joined += *entry;
  }
  return joined;
}

std::string createTemporaryFile(std::string_view folder) {
  std::string pattern(folder);
  if (!pattern.empty() && pattern.back() != '/') pattern += '/';
  pattern += "vekXXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return {};
  ::close(fd);
  return pattern;
}

}  // namespace brennic

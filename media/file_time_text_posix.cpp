#include <ctime>

#include "media/seven_zip_wrap.h"

namespace brennic {

std::string fileTimeText(std::uint64_t fileTime) {
  constexpr std::uint64_t kUnixEpochAsFileTime = 116444736000000000ull;
  if (fileTime < kUnixEpochAsFileTime) return {};
  const auto seconds = static_cast<std::time_t>((fileTime - kUnixEpochAsFileTime) / 10000000);
  std::tm local{};
  if (::localtime_r(&seconds, &local) == nullptr) return {};
  char text[64];
  const std::size_t n = std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
  return std::string(text, n);
}

}  // namespace brennic

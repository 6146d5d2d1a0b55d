#include "tools/pack/line_identifier.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace brennic::pack {
namespace {

std::uint64_t fnv1a(std::string_view data, std::uint64_t hash) {
  for (unsigned char c : data) {
    hash ^= c;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// Spreads neighbouring inputs over the whole value (FNV alone changes few bits
// between line 1 and line 2).
std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

std::string fileNameKey(std::string_view sourceFileName, std::size_t lineIndex) {
  const std::string name = std::filesystem::path(sourceFileName).filename().string();
  return name + '\0' + std::to_string(lineIndex);
}

}  // namespace

std::string generatedLineIdentifier(std::string_view sourceFileName, std::size_t lineIndex) {
  return stableGuid(fileNameKey(sourceFileName, lineIndex));
}

std::string generatedCommandHeader(std::string_view sourceFileName, std::size_t lineIndex,
                                   unsigned attempt) {
  const std::string key = std::string("header") + '\0' + fileNameKey(sourceFileName, lineIndex) +
                          '\0' + std::to_string(attempt);
  const auto value = static_cast<std::uint32_t>(mix(fnv1a(key, 0xcbf29ce484222325ULL)));
  char text[12];
  std::snprintf(text, sizeof text, "%X", value == 0 ? 1U : value);
  return text;
}

std::string stableGuid(std::string_view key) {
  const std::uint64_t high = mix(fnv1a(key, 0xcbf29ce484222325ULL));
  const std::uint64_t low = mix(fnv1a(key, 0x84222325cbf29ce4ULL));
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%04X-%012llX}",
                static_cast<unsigned>(high >> 32), static_cast<unsigned>((high >> 16) & 0xFFFF),
                static_cast<unsigned>(high & 0xFFFF), static_cast<unsigned>(low >> 48),
                static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
  return text;
}

}  // namespace brennic::pack

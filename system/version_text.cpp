#include "system/version_text.h"

#include "script/integer_text.h"

namespace brennic {
namespace {

std::optional<std::uint32_t> versionPart(std::string_view text) {
  const auto value = parseInteger64(text);
  if (!value || *value < 0 || *value > 0xFFFFFFFFLL) return std::nullopt;
  return static_cast<std::uint32_t>(*value);
}

}  // namespace

std::string formatVersion(const VersionNumbers& version) {
  return std::to_string(version[0]) + "." + std::to_string(version[1]) + "." +
         std::to_string(version[2]) + "." + std::to_string(version[3]);
}

std::optional<VersionNumbers> parseVersionText(std::string_view text) {
  VersionNumbers parts{};
  for (std::uint32_t& part : parts) {
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
      part = versionPart(text).value_or(0);
      text = {};
      continue;
    }
    const auto value = versionPart(text.substr(0, dot));
    if (!value) return std::nullopt;
    part = *value;
    text.remove_prefix(dot + 1);
  }
  return parts;
}

bool isNewerVersion(const VersionNumbers& version, const VersionNumbers& reference) {
  return version > reference;
}

}  // namespace brennic

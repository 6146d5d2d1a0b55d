#pragma once
// File versions as four 16-bit numbers and the version texts scripts compare
// them with ("1.2.3.4", "2.0", "7").

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brennic {

// Major, minor, build, revision. Reference versions parsed from text may hold
// parts above 65535, so the parts are wider than a file's.
using VersionNumbers = std::array<std::uint32_t, 4>;

// "major.minor.build.revision" in decimal.
std::string formatVersion(const VersionNumbers& version);

// Reads up to four numbers: each text before a "." is one part and must be a
// non-negative integer; the last part is read as a whole and counts 0 when it
// is not one; missing parts count 0, text after a fourth part is ignored.
// Gives nothing when a part before a "." is not a number.
std::optional<VersionNumbers> parseVersionText(std::string_view text);

// True when |version| is greater than |reference|, part by part from major.
bool isNewerVersion(const VersionNumbers& version, const VersionNumbers& reference);

}  // namespace brennic

#pragma once
// The one integer syntax of scripts, for conditions and commands alike:
// optional leading spaces, an optional sign, then decimal digits, or
// hexadecimal digits after "$", "x" or "0x" ("X" and "0X" too). The number the
// digits write, sign applied, must lie within the signed range of the width:
// digits are a value, never a bit pattern, so "$80000000" is no 32-bit
// integer while "-$80000000" is the smallest one. Anything else, a trailing
// space included, is not an integer.

#include <cstdint>
#include <optional>
#include <string_view>

namespace brennic {

std::optional<std::int64_t> parseInteger64(std::string_view text);
std::optional<std::int32_t> parseInteger32(std::string_view text);

// The value of |text| as parseInteger32 reads it; any other text is a runtime
// error of the executing line ("'<text>' is not a valid integer value").
std::int32_t requireInteger32(std::string_view text);

}  // namespace brennic

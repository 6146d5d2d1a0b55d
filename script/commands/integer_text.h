#pragma once
// Integers as scripts write them: optional leading spaces, an optional sign,
// then decimal digits, or hexadecimal digits after "$", "x" or "0x". The
// parsers give nothing for any other text, trailing characters included.

#include <cstdint>
#include <optional>
#include <string_view>

namespace brennic {

// Decimal values must fit the signed 64-bit range; hexadecimal values take up
// to 16 digits and are read as the two's-complement bit pattern.
std::optional<std::int64_t> parseInteger64(std::string_view text);

// Decimal values must fit the signed 32-bit range; hexadecimal values take up
// to 8 digits and are read as the two's-complement bit pattern.
std::optional<std::int32_t> parseInteger32(std::string_view text);

}  // namespace brennic

#include "script/commands/integer_text.h"

#include <limits>

namespace brennic {
namespace {

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// |bits| is 32 or 64: the width of the decimal range and of the hexadecimal
// bit pattern.
std::optional<std::int64_t> parseInteger(std::string_view text, int bits) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i == text.size()) return std::nullopt;

  std::uint64_t magnitude = 0;
  if (hex) {
    const std::size_t maxDigits = static_cast<std::size_t>(bits / 4);
    std::size_t digits = 0;
    for (; i < text.size(); ++i) {
      const int v = hexDigitValue(text[i]);
      if (v < 0) return std::nullopt;
      if (magnitude == 0 && v == 0) continue;  // leading zeros do not count
      if (++digits > maxDigits) return std::nullopt;
      magnitude = (magnitude << 4) | static_cast<std::uint64_t>(v);
    }
    // The digits are a bit pattern of |bits| bits: sign-extend it.
    std::int64_t value;
    if (bits == 64) {
      value = static_cast<std::int64_t>(magnitude);
    } else {
      value = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    }
    if (negative) value = static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(value));
    if (bits == 32) value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return value;
  }

  const std::uint64_t positiveLimit =
      bits == 64 ? static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                 : static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
  const std::uint64_t limit = negative ? positiveLimit + 1 : positiveLimit;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (magnitude > (limit - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace

std::optional<std::int64_t> parseInteger64(std::string_view text) { return parseInteger(text, 64); }

std::optional<std::int32_t> parseInteger32(std::string_view text) {
  const auto value = parseInteger(text, 32);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

}  // namespace brennic

#include "script/integer_text.h"

#include <string>

#include "script/script_error.h"

namespace brennic {
namespace {

// The value of a digit of |Base| (10 or 16), or -1.
template <unsigned Base>
int digitValue(char c) {
  const unsigned decimal = static_cast<unsigned char>(c) - unsigned{'0'};
  if (decimal <= 9) return static_cast<int>(decimal);
  if constexpr (Base == 16) {
    const unsigned letter = (static_cast<unsigned char>(c) | 0x20u) - unsigned{'a'};
    if (letter <= 5) return static_cast<int>(letter) + 10;
  }
  return -1;
}

// The number |digits| write in |Base|, when it is at most |limit|.
template <unsigned Base>
std::optional<std::uint64_t> magnitudeOf(std::string_view digits, std::uint64_t limit) {
  // Below the cutoff one more digit cannot pass the 64-bit range.
  const std::uint64_t cutoff = limit / Base;
  std::uint64_t magnitude = 0;
  for (char c : digits) {
    const int digit = digitValue<Base>(c);
    if (digit < 0 || magnitude > cutoff) return std::nullopt;
    magnitude = magnitude * Base + static_cast<std::uint64_t>(digit);
    if (magnitude > limit) return std::nullopt;
  }
  return magnitude;
}

// |bits| is 32 or 64, the width of the signed range.
std::optional<std::int64_t> parseInteger(std::string_view text, unsigned bits) {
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

  // The magnitude may reach one past the largest value only when negative.
  const std::uint64_t largest = (std::uint64_t{1} << (bits - 1)) - 1;
  const std::uint64_t limit = negative ? largest + 1 : largest;
  const std::string_view digits = text.substr(i);
  const std::optional<std::uint64_t> magnitude =
      hex ? magnitudeOf<16>(digits, limit) : magnitudeOf<10>(digits, limit);
  if (!magnitude) return std::nullopt;
  return negative ? static_cast<std::int64_t>(0 - *magnitude)
                  : static_cast<std::int64_t>(*magnitude);
}

}  // namespace

std::optional<std::int64_t> parseInteger64(std::string_view text) { return parseInteger(text, 64); }

std::optional<std::int32_t> parseInteger32(std::string_view text) {
  const std::optional<std::int64_t> value = parseInteger(text, 32);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

std::int32_t requireInteger32(std::string_view text) {
  const std::optional<std::int32_t> value = parseInteger32(text);
  if (!value) throw ScriptRuntimeError("'" + std::string(text) + "' is not a valid integer value");
  return *value;
}

}  // namespace brennic

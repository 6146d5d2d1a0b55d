// Lexical rules and value codes shared by the definition readers and writers.
#pragma once

#include <cstdint>
#include <string_view>

namespace brennic::ui::syntax {

inline constexpr std::string_view kBinarySignature = "TPF0";

// Value type bytes of the binary form.
enum class ValueType : std::uint8_t {
  kNull = 0,
  kList = 1,
  kInt8 = 2,
  kInt16 = 3,
  kInt32 = 4,
  kExtended = 5,
  kString = 6,
  kIdent = 7,
  kFalse = 8,
  kTrue = 9,
  kBinary = 10,
  kSet = 11,
  kLString = 12,
  kNil = 13,
  kCollection = 14,
  kSingle = 15,
  kCurrency = 16,
  kDate = 17,
  kWString = 18,
  kInt64 = 19,
  kUtf8String = 20,
  kDouble = 21,
};

// Component flags of the binary form: a prefix byte 0xF0 | flags.
inline constexpr std::uint8_t kFlagPrefixMask = 0xF0;
inline constexpr std::uint8_t kFlagInherited = 0x01;
inline constexpr std::uint8_t kFlagChildPosition = 0x02;
inline constexpr std::uint8_t kFlagInline = 0x04;

// Identifiers are ASCII letters, digits and "_", not starting with a digit;
// bytes from 0x80 count as letters (names in a non-ASCII code page or UTF-8).
inline bool isIdentifierStart(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}
inline bool isIdentifierChar(unsigned char c) {
  return isIdentifierStart(c) || (c >= '0' && c <= '9');
}

// One identifier, or with `dotted` several joined by "." ("Font.Name").
inline bool isName(std::string_view text, bool dotted) {
  bool atStart = true;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (atStart) {
      if (!isIdentifierStart(c)) return false;
      atStart = false;
    } else if (c == '.' && dotted) {
      atStart = true;
    } else if (!isIdentifierChar(c)) {
      return false;
    }
  }
  return !atStart;
}

}  // namespace brennic::ui::syntax

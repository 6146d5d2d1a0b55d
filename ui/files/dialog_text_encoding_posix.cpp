#include <array>
#include <cstdint>

#include "ui/files/dialog_text_encoding.h"

namespace brennic::ui {
namespace {

// The characters Windows-1252 places at 0x80..0x9F (0 where it has none).
constexpr std::array<char16_t, 32> kHighControlRow = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char toWindows1252(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
  for (std::size_t i = 0; i < kHighControlRow.size(); ++i) {
    if (kHighControlRow[i] != 0 && kHighControlRow[i] == unit) {
      return static_cast<char>(0x80 + i);
    }
  }
  return '?';
}

}  // namespace

std::string wideToEngineText(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    // A surrogate pair is one character the code page cannot hold.
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] < 0xE000) {
      ++i;
      out.push_back('?');
      continue;
    }
    out.push_back(toWindows1252(unit));
  }
  return out;
}

}  // namespace brennic::ui

#pragma once
// Letter case of the engine's single-byte texts, the one place it is done.
//
// ASCII case changes only the letters A to Z and a to z, so the bytes of any
// code page pass through untouched and a comparison gives the same answer on
// every system: for variable names, labels, line identifiers, keys, markers
// and switches.
//
// System case maps through the system code page's single-byte table: the
// system's own mapping on Windows, ASCII elsewhere (tests). It is for the
// script's texts where letters of the user's language must change too
// (Convert Case, the case-blind searches of commands and conditions).

#include <cstddef>
#include <string>
#include <string_view>

namespace brennic {

[[nodiscard]] constexpr char upperAscii(char c) noexcept {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
[[nodiscard]] constexpr char lowerAscii(char c) noexcept {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
// Inline: names are compared and folded on every variable lookup.
[[nodiscard]] inline std::string upperAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = upperAscii(c);
  return result;
}
[[nodiscard]] inline std::string lowerAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = lowerAscii(c);
  return result;
}
[[nodiscard]] inline bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upperAscii(a[i]) != upperAscii(b[i])) return false;
  }
  return true;
}

[[nodiscard]] std::string toUpperSystem(std::string_view text);
[[nodiscard]] std::string toLowerSystem(std::string_view text);

}  // namespace brennic

// Text helpers shared by the compiled-script files. Letter case is folded for
// ASCII letters only: the texts compared here (identifiers, headers, compiler
// variable names, markers) are ASCII.
#pragma once

#include <string>
#include <string_view>

namespace brennic::script_text {

inline char foldCase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string upperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = foldCase(c);
  return result;
}

inline bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (foldCase(a[i]) != foldCase(b[i])) return false;
  }
  return true;
}

}  // namespace brennic::script_text

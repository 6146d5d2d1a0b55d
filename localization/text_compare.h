// Letter-case helpers for the names and keys of this folder. Names, keys and
// language names are ASCII in practice; other bytes compare as they are.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace brennic {

inline char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

inline bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return lowerAscii(x) == lowerAscii(y);
         });
}

inline std::string lowerCopy(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = lowerAscii(c);
  return result;
}

}  // namespace brennic

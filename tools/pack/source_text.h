// Field escapes of the script source format (docs/script-source.md).
//
// "^" escapes the next character: "^s" space, "^t" tab, "^e" nothing (an
// explicit empty field), any other punctuation character stands for itself
// ("^|", "^^", "^;", "^-", "^@", "^[", "^="). Blanks at either end of a field
// are dropped unless escaped.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brennic::pack {

// A syntax error inside one source line; the parser adds file and line.
class SourceSyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Splits at every unescaped `separator`; the pieces keep their escapes.
std::vector<std::string_view> splitUnescaped(std::string_view raw, char separator);

// Position of the first unescaped character from `set`, or npos.
std::size_t findUnescaped(std::string_view raw, std::string_view set, std::size_t from = 0);

// Resolves the escapes and drops unescaped blanks at both ends.
std::string decodeField(std::string_view raw);

// The inverse of decodeField: escapes "^", "|", blanks at the ends and a
// leading marker character; an empty value becomes "^e" when `markEmpty`.
std::string encodeField(std::string_view value, bool markEmpty);

// Like encodeField, and also escapes every blank and "=", for annotation
// values that end at the next blank.
std::string encodeToken(std::string_view value);

}  // namespace brennic::pack

#pragma once
// The file name a shortcut row carries: the short and the long form in the
// installer's "short|long" notation.
#include <string>
#include <string_view>

namespace brennic {

// The first six characters of `name` with blanks trimmed from both ends,
// "~1|", then the whole name: "My Program" -> "My Pro~1|My Program".
std::string shortcutFileName(std::string_view name);

}  // namespace brennic

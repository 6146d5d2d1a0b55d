#pragma once
// The text algorithms behind the variable and text commands, free of the
// variable store so they can be tested on their own.

#include <cstdint>
#include <string>
#include <string_view>

namespace brennic {

// Removes leading and trailing characters with codes up to 32.
std::string trimControlAndSpace(std::string_view text);

struct ParseStringResult {
  std::string left;
  std::string right;
};

// Splits |source| by mode: 0 at the first |delimiterOrCount|, 1 at the last,
// 2 after the first N characters, 3 before the last N characters; any other
// mode gives two empty texts. With |ignoreCase| the search compares both texts
// lower-cased (ASCII letters and, on Windows, the system code page).
ParseStringResult parseString(std::string_view source, std::string_view delimiterOrCount,
                              std::int32_t mode, bool trim, bool ignoreCase);

// Replaces the first (or, with |replaceAll|, every) occurrence of |search| in
// |source| by |replacement|; inserted text is not searched again. With
// |ignoreCase| occurrences are found on upper-cased copies while the untouched
// characters keep their letter case.
std::string replaceText(std::string_view source, std::string_view search,
                        std::string_view replacement, bool ignoreCase, bool replaceAll);

// One part of a path by code: 0 file name, 1 name without its extension,
// 2 extension without dot, 3 folder with trailing backslash, 4 parent folder,
// 5 drive or server share with trailing backslash, 6 every pair of
// backslashes collapsed, a leading pair included; other codes return the path
// unchanged.
std::string extractPath(std::string_view path, std::int32_t code);

}  // namespace brennic

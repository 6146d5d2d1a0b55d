#pragma once
// Text conversions at the driver's edges: Windows speaks UTF-16, the test
// scripts read and write UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace brennic::gui {

[[nodiscard]] std::string toUtf8(std::wstring_view text);
[[nodiscard]] std::wstring fromUtf8(std::string_view text);

// UTF-8 for a one-line answer: CR and LF are written as \r and \n.
[[nodiscard]] std::string escapeLineBreaks(std::wstring_view text);

// A control text as a user reads it: "&Next >" becomes "Next >", "&&" stays
// one ampersand.
[[nodiscard]] std::wstring withoutMnemonics(std::wstring_view text);

// True when |actual| is |wanted|, either as stored or as read (mnemonic
// markers removed), so "Next >" finds the button "&Next >".
[[nodiscard]] bool sameLabel(std::wstring_view actual, std::wstring_view wanted);

// Splits one line of a command script into words: blanks separate, double
// quotes group (a doubled quote inside quotes is one quote character).
[[nodiscard]] std::vector<std::wstring> splitWords(std::wstring_view line);

// A whole word read as a decimal or 0x hexadecimal number; false when the
// word is something else.
bool parseNumber(std::wstring_view text, long long& value);

}  // namespace brennic::gui

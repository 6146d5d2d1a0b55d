#pragma once
// Upper case through the system code page's single-byte map, for the
// case-blind "occurs in" test of conditions. On Windows this is the system's
// own mapping; elsewhere (tests) only ASCII letters change.

#include <string>
#include <string_view>

namespace brennic {

std::string conditionUpperCase(std::string_view text);

}  // namespace brennic

#pragma once
// Letter case in the system code page. On Windows this is the system's own
// single-byte mapping; elsewhere (tests) only ASCII letters change.

#include <string>
#include <string_view>

namespace brennic {

std::string toUpperSystem(std::string_view text);
std::string toLowerSystem(std::string_view text);

}  // namespace brennic

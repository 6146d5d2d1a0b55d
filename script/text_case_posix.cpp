// Native builds (tests) have no system code page table: ASCII stands in.
#include "script/text_case.h"

namespace brennic {

std::string toUpperSystem(std::string_view text) { return upperAscii(text); }

std::string toLowerSystem(std::string_view text) { return lowerAscii(text); }

}  // namespace brennic

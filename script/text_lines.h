#pragma once
// Lines of a text file read whole: each ends at LF, a CR before the LF is
// dropped, and a final line break ends the last line instead of starting an
// empty one. The views point into |text|.

#include <string_view>
#include <vector>

namespace brennic {

[[nodiscard]] std::vector<std::string_view> splitLines(std::string_view text);

}  // namespace brennic

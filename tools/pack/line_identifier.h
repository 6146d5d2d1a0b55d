#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brennic::pack {

// The identifier given to a script line that has none in the source: an
// upper-case GUID in braces derived from the source file's name (without its
// folder) and the line's index, so the same source always compiles to the
// same bytes.
std::string generatedLineIdentifier(std::string_view sourceFileName, std::size_t lineIndex);

}  // namespace brennic::pack

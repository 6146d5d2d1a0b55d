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

// An upper-case GUID in braces that depends only on `key`.
std::string stableGuid(std::string_view key);

// The command header given to an install-type line that has none in the
// source: one to eight upper-case hexadecimal digits without leading zeros,
// derived from the source file's name, the line's index and `attempt` (the
// caller counts it up until the header is unused).
std::string generatedCommandHeader(std::string_view sourceFileName, std::size_t lineIndex,
                                   unsigned attempt);

}  // namespace brennic::pack

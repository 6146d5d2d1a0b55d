// File names held as engine text (single-byte, system code page) turned into
// paths the standard library opens correctly on every system.
#pragma once

#include <filesystem>
#include <string_view>

namespace brennic {

// Windows: the text is read in the ANSI code page. Other systems: as it is.
std::filesystem::path systemTextPath(std::string_view text);

}  // namespace brennic

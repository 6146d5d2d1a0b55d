#pragma once
// Naming of the installer properties that switch an install-type line's
// authored rows on and carry its values, and the lookup of a line's command
// header in the compiled script's header section.
#include <cstddef>
#include <string>
#include <string_view>

#include "script/compiled_script.h"

namespace brennic {

// "A" + header.
std::string activationPropertyName(std::string_view header);
// "P" + header + "_" + slot.
std::string valuePropertyName(std::string_view header, int slot);

// The header of a line: the entry just before the last entry of the header
// list that equals the line index as decimal text (letter case ignored).
// Empty when there is none, or when the found entry is the list's first.
std::string lookUpCommandHeader(const IndexedTextList& headers, std::size_t lineIndex);

// The runtime error of a line executed without a header.
inline constexpr std::string_view kMissingHeaderMessage =
    "Unable to obtain command headers. Please rebuild your project.";

}  // namespace brennic

// Character conversions of dialog texts. Engine text is bytes in the system
// code page; a definition may also carry UTF-16 texts (binary wide strings,
// text-form codes above 255) and UTF-8 texts (binary UTF-8 strings, text
// files that start with a UTF-8 byte order mark). Those stay UTF-16 in the
// stored value and become engine text only when a control reads them.
#pragma once

#include <string>
#include <string_view>

namespace brennic::ui {

// UTF-16 to engine text. Windows: the system code page (characters it lacks
// become "?"). Other systems, which have no such code page: Windows-1252,
// the others becoming "?".
std::string wideToEngineText(std::u16string_view units);

// UTF-8 to UTF-16; an invalid or truncated sequence becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view utf8);

}  // namespace brennic::ui

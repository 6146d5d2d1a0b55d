#pragma once
// Conversions between the archive's UTF-16 names and the engine's text: the
// system code page on Windows, UTF-8 elsewhere (the native build and tests).

#include <string>

namespace brennic::archive {

// Characters the code page cannot show become '?'.
std::string toEngineText(const std::u16string& text);
std::u16string fromEngineText(const std::string& text);

// Strict UTF-8 <-> UTF-16, used by the native build; invalid sequences become U+FFFD.
std::string utf16ToUtf8(const std::u16string& text);
std::u16string utf8ToUtf16(const std::string& text);

}  // namespace brennic::archive

#include "archive/text_conversion.h"

namespace brennic::archive {

std::string toEngineText(const std::u16string& text) { return utf16ToUtf8(text); }
std::u16string fromEngineText(const std::string& text) { return utf8ToUtf16(text); }

}  // namespace brennic::archive

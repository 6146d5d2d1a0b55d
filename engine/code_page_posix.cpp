#include "engine/trace_log.h"

namespace brennic {

// Systems without an ANSI code page read the bytes as Latin-1.
std::u16string decodeSystemCodePage(std::string_view text) {
  std::u16string result;
  result.reserve(text.size());
  for (char c : text) result.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  return result;
}

}  // namespace brennic

#include "archive/path_safety.h"

namespace brennic::archive {

std::optional<std::vector<std::u16string>> safePathComponents(const std::u16string& name) {
  if (name.empty() || name[0] == u'/' || name[0] == u'\\') return std::nullopt;
  std::vector<std::u16string> components;
  std::u16string current;
  auto flush = [&]() -> bool {
    if (current.empty() || current == u".") {
      current.clear();
      return true;
    }
    // Windows drops trailing dots and spaces, so ". ." or "..." could still
    // climb; no real name consists of these alone.
    if (current.find_first_not_of(u". ") == std::u16string::npos) return false;
    components.push_back(std::move(current));
    current.clear();
    return true;
  };
  for (const char16_t c : name) {
    if (c == u'/' || c == u'\\') {
      if (!flush()) return std::nullopt;
      continue;
    }
    if (c < 0x20 || c == u':') return std::nullopt;
    current += c;
  }
  if (!flush() || components.empty()) return std::nullopt;
  return components;
}

}  // namespace brennic::archive

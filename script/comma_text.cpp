#include "script/comma_text.h"

namespace brennic {
namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';

// Codes 1 to 32: the blanks a reader skips and an unquoted entry ends at.
constexpr bool isBlank(char c) noexcept {
  const auto code = static_cast<unsigned char>(c);
  return code >= 1 && code <= 32;
}

bool needsQuotes(std::string_view entry) noexcept {
  for (char c : entry) {
    if (isBlank(c) || c == kQuote || c == kComma) return true;
  }
  return false;
}

}  // namespace

std::string writeCommaText(const std::vector<std::string>& entries) {
  if (entries.size() == 1 && entries.front().empty()) return std::string(2, kQuote);
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) text += kComma;
    const std::string& entry = entries[i];
    if (!needsQuotes(entry)) {
      text += entry;
      continue;
    }
    text += kQuote;
    for (char c : entry) {
      if (c == kQuote) text += kQuote;
      text += c;
    }
    text += kQuote;
  }
  return text;
}

std::vector<std::string> readCommaText(std::string_view text) {
  std::vector<std::string> entries;
  std::size_t pos = 0;
  auto skipBlanks = [&] {
    while (pos < text.size() && isBlank(text[pos])) ++pos;
  };
  skipBlanks();
  while (pos < text.size()) {
    std::string entry;
    if (text[pos] == kQuote) {
      ++pos;
      while (pos < text.size()) {
        if (text[pos] == kQuote) {
          if (pos + 1 < text.size() && text[pos + 1] == kQuote) {
            entry += kQuote;
            pos += 2;
            continue;
          }
          ++pos;
          break;
        }
        entry += text[pos++];
      }
    } else {
      const std::size_t start = pos;
      while (pos < text.size() && !isBlank(text[pos]) && text[pos] != kComma) ++pos;
      entry.assign(text.substr(start, pos - start));
    }
    entries.push_back(std::move(entry));
    skipBlanks();
    if (pos < text.size() && text[pos] == kComma) {
      ++pos;
      skipBlanks();
      if (pos == text.size()) entries.emplace_back();
    }
  }
  return entries;
}

}  // namespace brennic

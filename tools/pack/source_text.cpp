#include "tools/pack/source_text.h"

namespace brennic::pack {
namespace {

constexpr char kEscape = '^';
// Characters with a meaning at the start of a line or a field.
constexpr std::string_view kLeadingMarkers = ";[-@|^=";

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isAlphanumeric(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void appendEscaped(std::string& out, char c) {
  out += kEscape;
  if (c == ' ') {
    out += 's';
  } else if (c == '\t') {
    out += 't';
  } else {
    out += c;
  }
}

}  // namespace

std::vector<std::string_view> splitUnescaped(std::string_view raw, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == kEscape) {
      ++i;
    } else if (raw[i] == separator) {
      pieces.push_back(raw.substr(start, i - start));
      start = i + 1;
    }
  }
  pieces.push_back(raw.substr(start < raw.size() ? start : raw.size()));
  return pieces;
}

std::size_t findUnescaped(std::string_view raw, std::string_view set, std::size_t from) {
  for (std::size_t i = from; i < raw.size(); ++i) {
    if (raw[i] == kEscape) {
      ++i;
    } else if (set.find(raw[i]) != std::string_view::npos) {
      return i;
    }
  }
  return std::string_view::npos;
}

std::string decodeField(std::string_view raw) {
  std::size_t begin = 0;
  std::size_t end = raw.size();
  while (begin < end && isBlank(raw[begin])) ++begin;
  // A trailing blank is kept when it is the escaped character of "^ ".
  while (end > begin && isBlank(raw[end - 1])) {
    std::size_t escapes = 0;
    for (std::size_t i = end - 1; i > begin && raw[i - 1] == kEscape; --i) ++escapes;
    if (escapes % 2 == 1) break;
    --end;
  }
  std::string out;
  for (std::size_t i = begin; i < end; ++i) {
    if (raw[i] != kEscape) {
      out += raw[i];
      continue;
    }
    if (++i >= end) throw SourceSyntaxError("\"^\" at the end of a field escapes nothing");
    const char c = raw[i];
    if (c == 's') {
      out += ' ';
    } else if (c == 't') {
      out += '\t';
    } else if (c == 'e') {
      // explicit empty text
    } else if (isAlphanumeric(c)) {
      throw SourceSyntaxError(std::string("unknown escape \"^") + c + "\"");
    } else {
      out += c;
    }
  }
  return out;
}

std::string encodeField(std::string_view value, bool markEmpty) {
  if (value.empty()) return markEmpty ? "^e" : "";
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    const bool atEnd = i == 0 || i + 1 == value.size();
    if (c == kEscape || c == '|' || (atEnd && isBlank(c)) ||
        (i == 0 && kLeadingMarkers.find(c) != std::string_view::npos)) {
      appendEscaped(out, c);
    } else {
      out += c;
    }
  }
  return out;
}

std::string encodeToken(std::string_view value) {
  if (value.empty()) return "^e";
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == kEscape || c == '|' || c == '=' || isBlank(c) ||
        (i == 0 && kLeadingMarkers.find(c) != std::string_view::npos)) {
      appendEscaped(out, c);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace brennic::pack

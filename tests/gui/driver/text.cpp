#include "tests/gui/driver/text.h"

#include <windows.h>

#include <cwchar>
#include <cwctype>

namespace brennic::gui {

std::string toUtf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size,
                        nullptr, nullptr);
  return result;
}

std::wstring fromUtf8(std::string_view text) {
  if (text.empty()) return {};
  const int size =
      ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring result(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                        size);
  return result;
}

std::string escapeLineBreaks(std::wstring_view text) {
  std::string result;
  for (char c : toUtf8(text)) {
    if (c == '\r') {
      result += "\\r";
    } else if (c == '\n') {
      result += "\\n";
    } else {
      result.push_back(c);
    }
  }
  return result;
}

std::wstring withoutMnemonics(std::wstring_view text) {
  std::wstring result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'&' && i + 1 < text.size()) ++i;
    result.push_back(text[i]);
  }
  return result;
}

bool sameLabel(std::wstring_view actual, std::wstring_view wanted) {
  return actual == wanted || withoutMnemonics(actual) == wanted;
}

std::vector<std::wstring> splitWords(std::wstring_view line) {
  std::vector<std::wstring> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::iswspace(line[i])) ++i;
    if (i == line.size()) break;
    std::wstring word;
    while (i < line.size() && !std::iswspace(line[i])) {
      if (line[i] != L'"') {
        word.push_back(line[i++]);
        continue;
      }
      for (++i; i < line.size(); ++i) {
        if (line[i] != L'"') {
          word.push_back(line[i]);
        } else if (i + 1 < line.size() && line[i + 1] == L'"') {
          word.push_back(L'"');
          ++i;
        } else {
          break;
        }
      }
      ++i;  // the closing quote
    }
    words.push_back(std::move(word));
  }
  return words;
}

bool parseNumber(std::wstring_view text, long long& value) {
  if (text.empty()) return false;
  const std::wstring copy(text);
  const bool hex = copy.size() > 2 && copy[0] == L'0' && (copy[1] == L'x' || copy[1] == L'X');
  wchar_t* end = nullptr;
  value = std::wcstoll(copy.c_str(), &end, hex ? 16 : 10);
  return end != nullptr && *end == L'\0';
}

}  // namespace brennic::gui

#include "ui/runtime/html_links.h"

#include <optional>

#include "script/text_case.h"

namespace brennic::ui {
namespace {

bool containsIgnoringCase(std::string_view text, std::string_view part) {
  return upperAscii(text).find(upperAscii(part)) != std::string::npos;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         equalsIgnoringAsciiCase(text.substr(text.size() - suffix.size()), suffix);
}

std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

HotSpotKind FileLinkKind(std::string_view resolvedFile) {
  if (endsWithIgnoringCase(resolvedFile, ".WAV")) return HotSpotKind::kSound;
  if (endsWithIgnoringCase(resolvedFile, ".EXE")) return HotSpotKind::kProgram;
  return HotSpotKind::kViewer;
}

HotSpotAction ClassifyHotSpot(std::string_view url) {
  url = url.substr(0, kHotSpotLinkLimit);
  HotSpotAction action;
  // A colon at the first or second character is no scheme: a relative path or
  // a drive letter.
  const std::size_t colon = url.find(':');
  const bool relative = colon == std::string_view::npos || colon < 2;
  if (relative || containsIgnoringCase(url, "FILE:")) {
    std::size_t split = url.find(' ');
    if (split == std::string_view::npos) split = url.find('?');
    action.file = std::string(url.substr(0, split));
    if (split != std::string_view::npos) action.parameters = std::string(url.substr(split + 1));
    action.kind = FileLinkKind(action.file);
    return action;
  }
  if (containsIgnoringCase(url, "MAILTO:") || containsIgnoringCase(url, "HTTP:")) {
    action.kind = HotSpotKind::kShell;
  }
  return action;
}

std::string DecodeMetaRefreshUrl(std::string_view url) {
  std::string decoded(url);
  for (std::size_t i = 1; i < decoded.size(); ++i) {
    if (decoded[i] != '%') continue;
    const std::optional<int> high =
        i + 1 < decoded.size() ? hexDigit(decoded[i + 1]) : std::nullopt;
    const std::optional<int> low = i + 2 < decoded.size() ? hexDigit(decoded[i + 2]) : std::nullopt;
    if (!high || !low) break;
    decoded.replace(i, 3, 1, static_cast<char>(*high * 16 + *low));
  }
  if (decoded.find('/') == std::string::npos) return decoded;
  for (std::string_view prefix : {std::string_view("file:///"), std::string_view("file://")}) {
    if (decoded.size() >= prefix.size() &&
        equalsIgnoringAsciiCase(std::string_view(decoded).substr(0, prefix.size()), prefix)) {
      decoded.erase(0, prefix.size());
      break;
    }
  }
  for (char& c : decoded) {
    if (c == '|') c = ':';
    if (c == '/') c = '\\';
  }
  return decoded;
}

}  // namespace brennic::ui

#include "script/path_text.h"

namespace brennic {
namespace {

constexpr char kBackslash = '\\';

// Index just past the last "\" or ":", 0 when there is none.
std::size_t filePartStart(std::string_view path) {
  const std::size_t last = path.find_last_of("\\:");
  return last == std::string_view::npos ? 0 : last + 1;
}

bool beginsWithPair(std::string_view text) {
  return text.size() >= 2 && text[0] == kBackslash && text[1] == kBackslash;
}

}  // namespace

std::string collapseDoubledBackslashes(std::string_view text, LeadingPair leading) {
  std::string result;
  result.reserve(text.size() + 1);
  if (leading == LeadingPair::kKeep && beginsWithPair(text)) result += kBackslash;
  for (std::size_t i = 0; i < text.size(); ++i) {
    result += text[i];
    if (text[i] == kBackslash && i + 1 < text.size() && text[i + 1] == kBackslash) ++i;
  }
  return result;
}

std::string withTrailingBackslash(std::string_view path) {
  std::string result(path);
  if (!result.empty() && result.back() != kBackslash) result += kBackslash;
  return result;
}

std::string withoutTrailingBackslash(std::string_view path) {
  if (!path.empty() && path.back() == kBackslash) path.remove_suffix(1);
  return std::string(path);
}

std::string_view folderPart(std::string_view path) { return path.substr(0, filePartStart(path)); }

std::string_view filePart(std::string_view path) { return path.substr(filePartStart(path)); }

std::string_view rootPart(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2);
  if (!beginsWithPair(path)) return {};
  // "\\server\share": stop before the backslash that follows the share.
  const std::size_t afterServer = path.find(kBackslash, 2);
  if (afterServer == std::string_view::npos) return path;
  return path.substr(0, path.find(kBackslash, afterServer + 1));
}

}  // namespace brennic

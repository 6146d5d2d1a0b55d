#include "script/commands/text_functions.h"

#include <algorithm>

#include "script/commands/integer_text.h"
#include "script/commands/text_case.h"

namespace brennic {
namespace {

// Index just past the last "\" or ":", 0 when there is none.
std::size_t fileNameStart(std::string_view path) {
  const std::size_t last = path.find_last_of("\\:");
  return last == std::string_view::npos ? 0 : last + 1;
}

std::string withTrailingBackslash(std::string text) {
  if (!text.empty() && text.back() != '\\') text += '\\';
  return text;
}

std::string folderOf(std::string_view path) {
  return std::string(path.substr(0, fileNameStart(path)));
}

// The extension with its dot: from the last "." of the file name part.
std::string_view extensionOf(std::string_view path) {
  const std::size_t start = fileNameStart(path);
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string_view::npos || dot < start) return {};
  return path.substr(dot);
}

std::string driveOf(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') return std::string(path.substr(0, 2));
  if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') {
    // "\\server\share": stop before the backslash that follows the share.
    const std::size_t afterServer = path.find('\\', 2);
    if (afterServer == std::string_view::npos) return std::string(path);
    const std::size_t afterShare = path.find('\\', afterServer + 1);
    return std::string(path.substr(0, afterShare));
  }
  return {};
}

}  // namespace

std::string collapseDoubledBackslashes(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    result += text[i];
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') ++i;
  }
  if (text.size() >= 2 && text[0] == '\\' && text[1] == '\\') result.insert(0, 1, '\\');
  return result;
}

std::string trimControlAndSpace(std::string_view text) {
  auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

ParseStringResult parseString(std::string_view source, std::string_view delimiterOrCount,
                              std::int32_t mode, bool trim, bool ignoreCase) {
  const std::string searchIn = ignoreCase ? toLowerSystem(source) : std::string(source);
  const std::string searchFor =
      ignoreCase ? toLowerSystem(delimiterOrCount) : std::string(delimiterOrCount);
  const std::size_t length = source.size();
  ParseStringResult result;

  switch (mode) {
    case 0:
    case 1: {
      const std::size_t pos = searchFor.empty() ? std::string::npos
                              : mode == 0       ? searchIn.find(searchFor)
                                                : searchIn.rfind(searchFor);
      if (pos == std::string::npos) {
        (mode == 0 ? result.left : result.right) = source;
      } else {
        result.left = source.substr(0, pos);
        result.right = source.substr(pos + searchFor.size());
      }
      break;
    }
    case 2: {
      const auto count = parseInteger32(delimiterOrCount);
      if (!count || *count <= 0) {
        result.right = source;
      } else {
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(*count), length);
        result.left = source.substr(0, n);
        result.right = source.substr(n);
      }
      break;
    }
    case 3: {
      const auto count = parseInteger32(delimiterOrCount);
      if (!count || static_cast<std::int64_t>(*count) == static_cast<std::int64_t>(length)) break;
      if (*count <= 0) {
        result.left = source;
      } else if (static_cast<std::size_t>(*count) > length) {
        result.right = source;
      } else {
        const std::size_t split = length - static_cast<std::size_t>(*count);
        result.left = source.substr(0, split);
        result.right = source.substr(split);
      }
      break;
    }
    default:
      break;
  }

  if (trim) {
    result.left = trimControlAndSpace(result.left);
    result.right = trimControlAndSpace(result.right);
  }
  return result;
}

std::string replaceText(std::string_view source, std::string_view search,
                        std::string_view replacement, bool ignoreCase, bool replaceAll) {
  if (source.empty() || search.empty() || search.size() > source.size()) {
    return std::string(source);
  }
  const std::string searchIn = ignoreCase ? toUpperSystem(source) : std::string(source);
  const std::string searchFor = ignoreCase ? toUpperSystem(search) : std::string(search);

  std::string result;
  result.reserve(source.size());
  std::size_t from = 0;
  while (from <= searchIn.size()) {
    const std::size_t hit = searchIn.find(searchFor, from);
    if (hit == std::string::npos) break;
    result.append(source.substr(from, hit - from));
    result.append(replacement);
    from = hit + searchFor.size();
    if (!replaceAll) break;
  }
  result.append(source.substr(from));
  return result;
}

std::string extractPath(std::string_view path, std::int32_t code) {
  switch (code) {
    case 0:
      return std::string(path.substr(fileNameStart(path)));
    case 1: {
      // The extension goes from the end of the name: removing its first
      // occurrence would turn "x.txt.y.txt" into "x.y.txt".
      std::string name(path.substr(fileNameStart(path)));
      name.resize(name.size() - extensionOf(path).size());
      return name;
    }
    case 2: {
      const std::string_view extension = extensionOf(path);
      return extension.empty() ? std::string() : std::string(extension.substr(1));
    }
    case 3:
      return withTrailingBackslash(folderOf(path));
    case 4: {
      std::string folder = withTrailingBackslash(folderOf(path));
      if (!folder.empty()) folder.pop_back();
      return withTrailingBackslash(folderOf(folder));
    }
    case 5:
      return withTrailingBackslash(driveOf(path));
    case 6:
      return collapseDoubledBackslashes(path);
    default:
      return std::string(path);
  }
}

}  // namespace brennic

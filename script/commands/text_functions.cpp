#include "script/commands/text_functions.h"

#include <algorithm>

#include "script/integer_text.h"
#include "script/path_text.h"
#include "script/text_case.h"

namespace brennic {
namespace {

// The extension with its dot: from the last "." of the file part.
std::string_view extensionOf(std::string_view path) {
  const std::string_view name = filePart(path);
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos) return {};
  return name.substr(dot);
}

}  // namespace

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
      return std::string(filePart(path));
    case 1: {
      // The extension goes from the end of the name: removing its first
      // occurrence would turn "x.txt.y.txt" into "x.y.txt".
      std::string name(filePart(path));
      name.resize(name.size() - extensionOf(path).size());
      return name;
    }
    case 2: {
      const std::string_view extension = extensionOf(path);
      return extension.empty() ? std::string() : std::string(extension.substr(1));
    }
    case 3:
      return withTrailingBackslash(folderPart(path));
    case 4: {
      const std::string folder = withoutTrailingBackslash(withTrailingBackslash(folderPart(path)));
      return withTrailingBackslash(folderPart(folder));
    }
    case 5:
      return withTrailingBackslash(rootPart(path));
    case 6:
      // Unlike the normalisation every command applies, this code asks for
      // every pair, so a network path loses its leading pair too.
      return collapseDoubledBackslashes(path, LeadingPair::kCollapse);
    default:
      return std::string(path);
  }
}

}  // namespace brennic

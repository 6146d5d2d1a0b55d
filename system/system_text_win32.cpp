#include <windows.h>

#include <vector>

#include "platform/scoped_handle.h"
#include "script/path_text.h"
#include "system/system_text.h"
#include "system/system_view.h"

namespace brennic {
namespace {

std::vector<std::string> splitAtBackslashes(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = text.find('\\', start);
    parts.emplace_back(text.substr(start, slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return parts;
}

}  // namespace

std::string shortPathForm(std::string_view path) {
  const std::string viewed = viewPath(path);
  const DWORD needed = ::GetShortPathNameA(viewed.c_str(), nullptr, 0);
  if (needed == 0) return {};
  std::string result(needed, '\0');
  const DWORD length = ::GetShortPathNameA(viewed.c_str(), result.data(), needed);
  if (length == 0 || length >= needed) return {};
  result.resize(length);
  return result;
}

std::string longPathForm(std::string_view path) {
  const std::size_t root = rootPart(path).size();
  const std::vector<std::string> parts = splitAtBackslashes(path.substr(root));
  std::string result(path.substr(0, root));
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) result += '\\';
    const std::string& part = parts[i];
    if (part.empty() || part == "." || part == "..") {
      result += part;
      continue;
    }
    if (part.find_first_of("*?") != std::string::npos) return std::string(path);
    WIN32_FIND_DATAA found{};
    const platform::ScopedFindHandle find(
        ::FindFirstFileA(viewPath(result + part).c_str(), &found));
    if (!find) return std::string(path);
    result += found.cFileName;
  }
  return result;
}

std::string expandEnvironmentName(std::string_view name) {
  std::string reference;
  reference.reserve(name.size() + 2);
  reference.append(1, '%').append(name).append(1, '%');
  DWORD size = ::ExpandEnvironmentStringsA(reference.c_str(), nullptr, 0);
  // The value may change between the calls; a few attempts settle it.
  for (int attempt = 0; attempt < 4 && size != 0; ++attempt) {
    std::string buffer(size, '\0');
    const DWORD needed = ::ExpandEnvironmentStringsA(reference.c_str(), buffer.data(), size);
    if (needed == 0) break;
    if (needed <= size) {
      buffer.resize(needed - 1);
      return buffer;
    }
    size = needed;
  }
  return reference;
}

std::string environmentEntries() {
  struct BlockTraits {
    using Handle = LPCH;
    static Handle invalid() { return nullptr; }
    static bool isInvalid(Handle h) { return h == nullptr; }
    static void close(Handle h) { ::FreeEnvironmentStringsA(h); }
  };
  const platform::ScopedHandle<BlockTraits> block(::GetEnvironmentStringsA());
  if (!block) return {};
  std::string joined;
  for (const char* entry = block.get(); *entry != '\0';) {
    const std::string_view text(entry);
    if (!joined.empty()) joined += "$NEWLINE$";
    joined += text;
    entry += text.size() + 1;
  }
  return joined;
}

std::string createTemporaryFile(std::string_view folder) {
  char buffer[MAX_PATH + 1] = {};
  const std::string viewed = viewPath(folder);
  if (::GetTempFileNameA(viewed.c_str(), "vek", 0, buffer) == 0) return {};
  return buffer;
}

}  // namespace brennic

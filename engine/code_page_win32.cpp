#include <windows.h>

#include "engine/trace_log.h"

namespace brennic {

std::u16string decodeSystemCodePage(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int needed = ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  if (needed <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), needed);
  return std::u16string(wide.begin(), wide.end());
}

}  // namespace brennic

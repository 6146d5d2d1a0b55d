#include <windows.h>

#include "script/text_case.h"

namespace brennic {
namespace {

// CharUpperBuffA and CharLowerBuffA map in place through the system code page;
// a length of zero is not allowed to reach them.
template <typename Mapper>
std::string mapCase(std::string_view text, Mapper mapper) {
  std::string result(text);
  if (!result.empty()) mapper(result.data(), static_cast<DWORD>(result.size()));
  return result;
}

}  // namespace

std::string toUpperSystem(std::string_view text) { return mapCase(text, ::CharUpperBuffA); }

std::string toLowerSystem(std::string_view text) { return mapCase(text, ::CharLowerBuffA); }

}  // namespace brennic

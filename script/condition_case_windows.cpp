#include <windows.h>

#include "script/condition_case.h"

namespace brennic {

std::string conditionUpperCase(std::string_view text) {
  std::string result(text);
  // CharUpperBuffA maps in place; a length of zero must not reach it.
  if (!result.empty()) ::CharUpperBuffA(result.data(), static_cast<DWORD>(result.size()));
  return result;
}

}  // namespace brennic

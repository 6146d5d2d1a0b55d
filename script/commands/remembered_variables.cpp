#include "script/commands/remembered_variables.h"

#include "script/text_case.h"

namespace brennic {

void RememberedVariables::add(std::string_view name) {
  if (name.empty()) return;
  const std::string upper = toUpperSystem(name);
  for (const std::string& known : names_) {
    if (toUpperSystem(known) == upper) return;
  }
  names_.emplace_back(name);
}

}  // namespace brennic

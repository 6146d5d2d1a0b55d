#include "installer/value_normalisation.h"

#include "script/path_text.h"

namespace brennic {

std::string normaliseInstallerValue(const TVariableManager& variables, std::string_view value) {
  return collapseDoubledBackslashes(variables.Expand(value));
}

}  // namespace brennic

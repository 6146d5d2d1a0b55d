#pragma once
// The form in which a value reaches the installer: folders and texts taken
// from variables are expanded once more and lose the doubled backslashes that
// joining folder variables leaves, while a network path keeps its leading
// pair.
#include <string>
#include <string_view>

#include "script/variable_store.h"

namespace brennic {

// Expands `value` once more through `variables`, then collapses every pair of
// backslashes left to right (three become two); a value that then began with
// a pair gets its leading pair back.
std::string normaliseInstallerValue(const TVariableManager& variables, std::string_view value);

}  // namespace brennic

#include "installer/property_activation.h"

#include "installer/property_names.h"
#include "installer/value_normalisation.h"
#include "script/script_error.h"

namespace brennic {

std::string requireCommandHeader(const CompiledScript& script, std::size_t line) {
  std::string header = lookUpCommandHeader(script.headerList(), line);
  if (header.empty()) throw ScriptRuntimeError(std::string(kMissingHeaderMessage));
  return header;
}

void DeactivateAllLines(const CompiledScript& script, InstallerState& state) {
  for (std::size_t line = 0; line < script.lineCount(); ++line) {
    const std::string header = lookUpCommandHeader(script.headerList(), line);
    if (!header.empty()) state.setAndRecord(activationPropertyName(header), "FALSE");
  }
}

std::string ActivateLine(const CompiledScript& script, std::size_t line,
                         const TVariableManager& variables, InstallerState& state,
                         std::span<const SlotValue> values) {
  std::string header = requireCommandHeader(script, line);
  state.setAndRecord(activationPropertyName(header), "TRUE");
  for (const SlotValue& value : values) {
    state.setAndRecord(valuePropertyName(header, value.slot),
                       normaliseInstallerValue(variables, value.value));
  }
  return header;
}

}  // namespace brennic

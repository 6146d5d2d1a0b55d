#pragma once
// The procedure every install-type line shares: its authored rows are
// switched on by "A<header>" = "TRUE", its variable data travel in the value
// properties "P<header>_<slot>". Before the first line runs, every line that
// has a header is switched off, so rows of lines that never run stay off.
#include <cstddef>
#include <span>
#include <string>

#include "installer/installer_state.h"
#include "script/compiled_script.h"
#include "script/variable_store.h"

namespace brennic {

// The command header of `line`; a ScriptRuntimeError with
// kMissingHeaderMessage when the header section has none for it.
std::string requireCommandHeader(const CompiledScript& script, std::size_t line);

// "A<header>" = "FALSE" (set and recorded) for every line of the script that
// has a header, first line to last; lines without one are skipped.
void DeactivateAllLines(const CompiledScript& script, InstallerState& state);

// A value for one slot, expanded (and translated) but not yet normalised.
struct SlotValue {
  int slot = 0;
  std::string value;
};

// Activate line: looks up the header (the error above when missing), sets
// and records "A<header>" = "TRUE", then each slot in the given order as
// "P<header>_<slot>" with its value normalised through `variables`. Returns
// the header.
std::string ActivateLine(const CompiledScript& script, std::size_t line,
                         const TVariableManager& variables, InstallerState& state,
                         std::span<const SlotValue> values);

}  // namespace brennic

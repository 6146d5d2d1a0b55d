#pragma once
// The install-type commands whose effect Windows Installer carries out at the
// next Apply Changes: each records installer properties (property_activation.h)
// and changes nothing on the system. Delete Registry and Remove Assemblies act
// at once and live in immediate_commands_win32.cpp.
#include <span>
#include <string>
#include <vector>

#include "script/compiled_script.h"
#include "script/dispatch_table.h"

namespace brennic {

std::span<const CommandEntry> installTypeCommands();

// The value properties that carry secrets (the password of an Install
// Service line's account), so that logs can mask their values.
std::vector<std::string> secretPropertyNames(const CompiledScript& script);

}  // namespace brennic

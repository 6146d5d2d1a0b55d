#pragma once
// Warnings about script lines the engine will pass over: commands it does
// not implement (yet), plug-in commands while it runs none, and names that
// are no command at all.

#include <string>
#include <string_view>
#include <vector>

#include "tools/pack/script_source.h"

namespace brennic::pack {

// One warning per command name, at the first enabled line that uses it,
// each reading "file:line: warning: ...". Disabled lines are passed over by
// design and give none.
std::vector<std::string> passedOverCommandWarnings(const CompiledSource& source,
                                                   std::string_view fileName);

}  // namespace brennic::pack

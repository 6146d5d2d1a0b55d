// What the installer reports while each standard action runs: the ActionText
// table of an authored package.
#pragma once

#include <vector>

#include "tools/pack/installer_authoring.h"

namespace brennic::pack {

// One row for every action the sequences run. The texts must suit a setup
// in any language while the package has one: descriptions stay empty, and
// a template names only what the action works on (a file, a shortcut, a
// registry key), or is blank where the installer would report bare codes.
// Without a row the installer falls back to its own texts, which a user of
// another language cannot read, and to raw "1: ... 2: ..." records.
IdtTable actionTextTable(const std::vector<IdtTable>& sequences);

}  // namespace brennic::pack

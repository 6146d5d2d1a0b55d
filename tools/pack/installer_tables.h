// The columns of the installer tables that the packer writes as IDT files.
#pragma once

#include <string_view>

#include "tools/pack/installer_authoring.h"

namespace brennic::pack {

// The database's table of that name, created with its columns on first use.
// Throws std::logic_error for a table this file does not describe.
IdtTable& tableFor(InstallerDatabase& database, std::string_view name);

// A table of that name with its columns and no rows.
IdtTable emptyTable(std::string_view name);

}  // namespace brennic::pack

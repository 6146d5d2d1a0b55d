// The dialogs a package ships: each definition N.dfm (text or binary form)
// with its rule file N.dfm.vekf, from one folder, checked before packing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brennic::pack {

// The file names (not paths) of every definition in `folder` and its rule
// file, sorted. Throws PackageError when the folder holds anything else, a
// definition without its rule file, a rule file without its definition, a
// name Windows cannot store, or a definition that does not make a dialog
// (the error names the file and the place).
std::vector<std::string> collectDialogSources(const std::filesystem::path& folder);

}  // namespace brennic::pack

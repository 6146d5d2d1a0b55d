// Turns an authored installer database into a package file with Debian's
// msitools: wixl compiles the WiX source (product, folders, components,
// files, features, the cabinet), msibuild imports the IDT tables that wixl
// cannot write and runs the SQL that finishes the rows wixl wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/pack/installer_authoring.h"

namespace brennic::pack {

inline constexpr std::string_view kCabinetName = "product.cab";

// The WiX source for wixl, to be written into `folder`: wixl takes file
// sources only relative to the source's folder.
std::string wixSource(const InstallerDatabase& database, const std::filesystem::path& folder);

// Every table msibuild imports after wixl: the authored ones, the custom
// action, the three install sequences (replacing wixl's), their action
// texts, and the summary information.
std::vector<IdtTable> importedTables(const InstallerDatabase& database);

// An IDT file. Throws AuthoringError for a value holding a tab or a line
// break, which the format cannot carry.
std::string idtText(const IdtTable& table);

// The statements run after the import, in order: component conditions, the
// file layout and the hidden properties.
std::vector<std::string> finishingStatements(const InstallerDatabase& database);

// Builds the package at `msi`, using `workFolder` (created, then removed) for
// the intermediate files. Throws AuthoringError naming the tool that failed.
void buildInstallerDatabase(const InstallerDatabase& database, const std::filesystem::path& msi,
                            const std::filesystem::path& workFolder);

// Data-folder layout: copies every file to its place below `dataFolder` and
// writes the empty media marker named after the product code. Nothing for the
// cabinet layout.
void placeDataFiles(const InstallerDatabase& database, const std::filesystem::path& dataFolder);

}  // namespace brennic::pack

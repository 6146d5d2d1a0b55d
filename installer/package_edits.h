#pragma once
// The edits made to the product's package before each installer run, and the
// two questions the package answers. Every edit is an edit pass: open the
// package in direct mode, run the statements, commit, close. Nothing here
// reports a failure: a package that cannot be opened, a missing table or a
// failing statement leaves its step without effect, and the installer run
// that follows reports its own outcome. Windows only (msi.dll).
#include <string>
#include <vector>

#include "installer/installer_properties.h"
#include "installer/installer_state.h"
#include "installer/run_request.h"

namespace brennic {

// Gives every component a new GUID when asked, then writes the pending
// pairs in order into the Property table (insert, then update, so a later
// pair of the same name wins); a new instance's revision number and product
// code are written before the last pair. Returns true when the package
// received new identities.
bool writePendingProperties(const std::string& package, const PendingPropertyList& pending,
                            const InstanceIdentityEdit& identity);

// The template's platform for the 64-bit mode ("Win32", "x64", "ia64");
// when the platform had to change, the components' 64-bit flag too.
void adaptPlatform(const std::string& package, const std::string& sixtyFourBitMode);

// Summary word count 8: long names, uncompressed source, no elevation.
void markNoElevationNeeded(const std::string& package);

// The localised shortcut names and descriptions, and the ProgId
// descriptions and names. Values travel in parameter records.
void applyShortcutEdits(const std::string& package, const std::vector<ShortcutEdit>& edits);
void applyProgIdEdits(const std::string& package, const std::vector<ProgIdEdit>& edits);

// The .NET assemblies the package registers: names and versions in
// MsiAssemblyName order, empty when the package cannot be read.
struct RegisteredAssemblies {
  std::vector<std::string> names;
  std::vector<std::string> versions;
};
RegisteredAssemblies registeredAssemblies(const std::string& package);

// Random upper-case braced GUID ("{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}").
std::string newGuidText();

}  // namespace brennic

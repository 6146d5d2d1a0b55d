#pragma once
// Names that Windows Installer defines itself or that the engine puts on the
// installer's command line: script variables of these names are not handed
// to the installer.
#include <span>
#include <string_view>

namespace brennic {

// The 208 entries in their fixed order, including one empty entry and five
// names that occur twice.
std::span<const std::string_view> reservedInstallerProperties();

// True when the name, compared in upper case, is on the list; the empty name
// is reserved.
bool isReservedInstallerProperty(std::string_view name);

}  // namespace brennic

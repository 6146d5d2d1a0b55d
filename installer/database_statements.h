#pragma once
// The texts of the package edits made before each installer run. Property
// names are always made by the engine; values come from the script and are
// made safe for a quoted SQL literal here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brennic {

inline constexpr std::string_view kSelectComponentIds = "SELECT `ComponentId` FROM `Component`";
inline constexpr std::string_view kSelectComponentAttributes =
    "SELECT `Attributes` FROM `Component`";
inline constexpr std::string_view kSelectAssemblies = "SELECT * FROM  `MsiAssembly`";
// Parameter markers: the component read from the package, then the field
// ("Name" or "Version"); values read from a package never enter the text.
inline constexpr std::string_view kSelectAssemblyNameValue =
    "SELECT `Value` FROM  `MsiAssemblyName` WHERE `Component_`=? AND `Name`=?";
// Parameter markers: name, description, then the key (Directory_).
inline constexpr std::string_view kUpdateShortcutName =
    "UPDATE `Shortcut` SET `Name`=? WHERE `Directory_`=?";
inline constexpr std::string_view kUpdateShortcutDescription =
    "UPDATE `Shortcut` SET `Description`=? WHERE `Directory_`=?";
// Parameter markers: the new value, then the authored ProgId.
inline constexpr std::string_view kUpdateProgIdDescription =
    "UPDATE `ProgId` SET `Description`=? WHERE `ProgId`=?";
inline constexpr std::string_view kUpdateProgIdKey =
    "UPDATE `ProgId` SET `ProgId`=? WHERE `ProgId`=?";

// A pending value as it is written into the package: "$NEWLINE$" in any
// letter case becomes CR LF, then every single quote becomes "$QUOTE$" so
// the value can never end its SQL literal.
std::string packageValue(std::string_view pendingValue);

// The two statements of one pending pair, run in this order (an insert of an
// existing name fails and the update wins). `value` is the pending value.
std::string propertyInsertStatement(std::string_view name, std::string_view value);
std::string propertyUpdateStatement(std::string_view name, std::string_view value);

// The statement that gives a new product instance its product code.
std::string productCodeUpdateStatement(std::string_view productCode);

// Platform adaptation of the package template for a 64-bit mode text
// ("Win32", "ia64", "x64").
struct PlatformAdaptation {
  std::string templateText;  // always written back: platform ";" languages
  bool platformReplaced = false;
};
// nullopt for a mode text that names no platform (the package is left alone).
std::optional<PlatformAdaptation> adaptPlatformTemplate(std::string_view templateText,
                                                        std::string_view mode);
// A component's attributes after a replaced platform: the 64-bit flag 0x100
// toggled in mode "Win32", set in the 64-bit modes.
std::int32_t adaptComponentAttributes(std::int32_t attributes, std::string_view mode);

}  // namespace brennic

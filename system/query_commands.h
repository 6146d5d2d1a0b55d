#pragma once
// The system's command groups: registry, INI and text-file queries, file
// versions (Windows only), and Set 64 Bit Mode.

#include <span>

#include "script/dispatch_table.h"

namespace brennic {

// Read Registry, Check Registry, Get INI File Settings, Does File/Folder
// Exist, Get File Version, Check File Version, Read from Text File, Write to
// Text File. Empty in builds without Windows.
std::span<const CommandEntry> systemQueryCommands();

// Set 64 Bit Mode.
std::span<const CommandEntry> sixtyFourBitModeCommands();

}  // namespace brennic

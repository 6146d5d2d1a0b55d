#pragma once
// The process-wide 64-bit mode: "Win32" (off), "x64" or "ia64". Commands that
// touch files or the registry look at the native 64-bit system while it is on
// (see system_view.h).

#include <string>
#include <string_view>

namespace brennic {

inline constexpr std::string_view kModeWin32 = "Win32";
inline constexpr std::string_view kModeX64 = "x64";
inline constexpr std::string_view kModeIa64 = "ia64";

std::string sixtyFourBitMode();
// Any text is kept as given: the instance data file may restore one.
void setSixtyFourBitMode(std::string_view mode);
// Back to "Win32", as at process start; every script run begins with this.
void resetSixtyFourBitMode();
// On whenever the mode text is not exactly "Win32".
bool isSixtyFourBitModeOn();

// The mode that Set 64 Bit Mode leaves: its three raw parameters select
// "Win32", "ia64" and "x64" when they read exactly "TRUE", the last match
// winning; no match keeps |current|.
std::string chooseSixtyFourBitMode(std::string_view current, std::string_view win32,
                                   std::string_view ia64, std::string_view x64);

}  // namespace brennic

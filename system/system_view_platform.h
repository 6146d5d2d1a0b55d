#pragma once
// What system_view.cpp needs from the system; Windows and native builds each
// supply one implementation.

#include <string>

#include "system/system_view.h"

namespace brennic::system_view_platform {

ViewPlatform detect();
// Wow64DisableWow64FsRedirection, looked up at run time; false when absent or
// failing (then nothing is to be reverted).
bool disableRedirection(void** slot);
void revertRedirection(void* slot);
// The real system folder and the one 32-bit programs see, without trailing
// backslash; empty when unknown.
std::string systemFolder();
std::string thirtyTwoBitSystemFolder();

}  // namespace brennic::system_view_platform

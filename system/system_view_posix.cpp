#include "system/system_view_platform.h"

// Native builds run no emulation layer: no view is ever switched.
namespace brennic::system_view_platform {

ViewPlatform detect() { return {}; }
bool disableRedirection(void**) { return false; }
void revertRedirection(void*) {}
std::string systemFolder() { return {}; }
std::string thirtyTwoBitSystemFolder() { return {}; }

}  // namespace brennic::system_view_platform

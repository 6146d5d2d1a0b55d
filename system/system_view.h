#pragma once
// The file-system and registry views that commands see.
//
// The engine ships as a 32-bit program. On 64-bit Windows the system's 32-bit
// emulation layer redirects its view of the system folder and gives its
// registry keys the 32-bit view. A command that declares a view need runs, while
// 64-bit mode is on, with file-system redirection off and/or the 64-bit
// registry view, and with the 32-bit views while it is off.
//
// The x86_64 build of the engine is never emulated, so it reproduces what the
// 32-bit engine sees on 64-bit Windows: with 64-bit mode off (and between
// commands) its registry keys get the 32-bit view and paths under the system
// folder are mapped to the 32-bit system folder, as the emulation layer does;
// with 64-bit mode on, commands that declare the need see the native views.
// Scripts therefore behave alike in both builds on 64-bit Windows.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brennic {

// What a command declares; the interpreter opens a SystemViewScope with it
// around the command's handler.
enum SystemViewNeeds : unsigned {
  kNoSystemView = 0,
  kFileSystemView = 1,  // redirection off in 64-bit mode
  kRegistryView = 2,    // registry view flag of the mode, default view afterwards
};

// Added to the access rights of the registry keys the engine opens for itself.
inline constexpr std::uint32_t kRegistryView64 = 0x100;  // KEY_WOW64_64KEY
inline constexpr std::uint32_t kRegistryView32 = 0x200;  // KEY_WOW64_32KEY

struct ViewPlatform {
  bool engineIs64Bit = false;   // the x86_64 build
  bool underEmulation = false;  // a 32-bit engine on 64-bit Windows
};

// The platform the process runs on (a native build is neither).
ViewPlatform currentViewPlatform();

// The pure rules, for a given platform and 64-bit mode.
std::uint32_t registryViewFlagDuringCommand(const ViewPlatform& platform, bool modeOn);
std::uint32_t defaultRegistryViewFlag(const ViewPlatform& platform);
// True when the command must ask the system to stop redirecting (32-bit engine).
bool turnsRedirectionOff(const ViewPlatform& platform, bool modeOn);
// True when the engine maps paths itself to the 32-bit view (x86_64 engine).
bool mapsPathsToThirtyTwoBitView(const ViewPlatform& platform, bool modeOn);

// Maps a path the way the emulation layer does for a 32-bit program:
// |systemFolder| and what lies under it become |thirtyTwoBitSystemFolder|,
// except the subfolders the layer leaves alone (catroot, catroot2,
// driverstore, drivers\etc, logfiles, spool); the alias "Sysnative" beside the
// system folder reaches the real one. Folders compare without regard to case.
std::string mapPathToThirtyTwoBitView(std::string_view path, std::string_view systemFolder,
                                      std::string_view thirtyTwoBitSystemFolder);

// A system value the engine reads for itself, outside any command (the
// program files folder, the registered owner), comes from the default view.
// Where that view lacks it, as the 32-bit view of a system without 32-bit
// support does, the native view gives the same value, under |nativeName|
// (for "ProgramFilesDir" the 32-bit view's value is the native view's
// "ProgramFilesDir (x86)"). The reads to try, in order.
struct ViewedRegistryValue {
  std::uint32_t viewFlag = 0;
  std::string_view name;
};
std::vector<ViewedRegistryValue> defaultViewReads(const ViewPlatform& platform,
                                                  std::string_view name,
                                                  std::string_view nativeName);

// The process-wide registry view flag: a command's view while it runs, the
// default view between commands.
std::uint32_t registryViewFlag();

// The path to hand to the system for |path| under the calling thread's
// current file-system view. Identity except in the x86_64 engine outside
// 64-bit mode (and between commands), where the system folder is mapped.
std::string viewPath(std::string_view path);

// Switches the views a command declared for the lifetime of the object, on
// the calling (script) thread. Never nested: one per command.
class SystemViewScope {
 public:
  explicit SystemViewScope(unsigned needs);
  ~SystemViewScope();
  SystemViewScope(const SystemViewScope&) = delete;
  SystemViewScope& operator=(const SystemViewScope&) = delete;

 private:
  unsigned needs_;
  bool redirectionOff_ = false;
  bool previousNativeFileView_ = false;
  void* redirectionSlot_ = nullptr;
};

// For an interpreter that switches by a single on/off call around each
// flagged command: on opens a scope with both needs, off closes it.
void setSixtyFourBitViews(bool on);

}  // namespace brennic

#include "system/system_view.h"

#include <array>
#include <atomic>
#include <memory>

#include "script/text_case.h"
#include "system/sixty_four_bit_mode.h"
#include "system/system_view_platform.h"

namespace brennic {
namespace {

// The file view of the calling thread; redirection is per thread too. Only
// the x86_64 engine reads it, to decide whether to map paths itself.
thread_local bool t_nativeFileView = false;

const ViewPlatform& cachedPlatform() {
  static const ViewPlatform platform = system_view_platform::detect();
  return platform;
}

std::atomic<std::uint32_t>& registryFlag() {
  static std::atomic<std::uint32_t> flag{defaultRegistryViewFlag(cachedPlatform())};
  return flag;
}

bool startsWithFolder(std::string_view pathUpper, std::string_view folderUpper) {
  if (folderUpper.empty() || pathUpper.size() < folderUpper.size()) return false;
  if (pathUpper.substr(0, folderUpper.size()) != folderUpper) return false;
  return pathUpper.size() == folderUpper.size() || pathUpper[folderUpper.size()] == '\\';
}

std::string_view parentFolder(std::string_view folder) {
  const std::size_t slash = folder.find_last_of('\\');
  return slash == std::string_view::npos ? std::string_view{} : folder.substr(0, slash);
}

}  // namespace

ViewPlatform currentViewPlatform() { return cachedPlatform(); }

std::uint32_t registryViewFlagDuringCommand(const ViewPlatform& platform, bool modeOn) {
  if (!platform.engineIs64Bit && !platform.underEmulation) return 0;
  return modeOn ? kRegistryView64 : kRegistryView32;
}

std::uint32_t defaultRegistryViewFlag(const ViewPlatform& platform) {
  return platform.engineIs64Bit || platform.underEmulation ? kRegistryView32 : 0;
}

std::vector<ViewedRegistryValue> defaultViewReads(const ViewPlatform& platform,
                                                  std::string_view name,
                                                  std::string_view nativeName) {
  const std::uint32_t view = defaultRegistryViewFlag(platform);
  if (view == 0) return {{0, name}};
  return {{view, name}, {kRegistryView64, nativeName}};
}

bool turnsRedirectionOff(const ViewPlatform& platform, bool modeOn) {
  return !platform.engineIs64Bit && platform.underEmulation && modeOn;
}

bool mapsPathsToThirtyTwoBitView(const ViewPlatform& platform, bool modeOn) {
  return platform.engineIs64Bit && !modeOn;
}

std::string mapPathToThirtyTwoBitView(std::string_view path, std::string_view systemFolder,
                                      std::string_view thirtyTwoBitSystemFolder) {
  if (systemFolder.empty() || thirtyTwoBitSystemFolder.empty()) return std::string(path);
  const std::string pathUpper = upperAscii(path);
  const std::string systemUpper = upperAscii(systemFolder);

  const std::string sysnativeUpper = std::string(parentFolder(systemUpper)) + "\\SYSNATIVE";
  if (startsWithFolder(pathUpper, sysnativeUpper)) {
    return std::string(systemFolder) + std::string(path.substr(sysnativeUpper.size()));
  }
  if (!startsWithFolder(pathUpper, systemUpper)) return std::string(path);

  static constexpr std::array<std::string_view, 6> kLeftAlone = {
      "CATROOT", "CATROOT2", "DRIVERSTORE", "DRIVERS\\ETC", "LOGFILES", "SPOOL"};
  const std::string_view rest = std::string_view(pathUpper).substr(systemUpper.size());
  for (std::string_view exempt : kLeftAlone) {
    if (rest.size() > 1 && startsWithFolder(rest.substr(1), exempt)) return std::string(path);
  }
  return std::string(thirtyTwoBitSystemFolder) + std::string(path.substr(systemFolder.size()));
}

std::uint32_t registryViewFlag() { return registryFlag().load(); }

std::string viewPath(std::string_view path) {
  if (!cachedPlatform().engineIs64Bit || t_nativeFileView) return std::string(path);
  static const std::string systemFolder = system_view_platform::systemFolder();
  static const std::string thirtyTwoBitFolder = system_view_platform::thirtyTwoBitSystemFolder();
  return mapPathToThirtyTwoBitView(path, systemFolder, thirtyTwoBitFolder);
}

SystemViewScope::SystemViewScope(unsigned needs) : needs_(needs) {
  const ViewPlatform& platform = cachedPlatform();
  const bool modeOn = isSixtyFourBitModeOn();
  if (needs_ & kFileSystemView) {
    previousNativeFileView_ = t_nativeFileView;
    t_nativeFileView = !mapsPathsToThirtyTwoBitView(platform, modeOn);
    if (turnsRedirectionOff(platform, modeOn)) {
      redirectionOff_ = system_view_platform::disableRedirection(&redirectionSlot_);
    }
  }
  if (needs_ & kRegistryView) registryFlag() = registryViewFlagDuringCommand(platform, modeOn);
}

SystemViewScope::~SystemViewScope() {
  if (needs_ & kFileSystemView) {
    if (redirectionOff_) system_view_platform::revertRedirection(redirectionSlot_);
    t_nativeFileView = previousNativeFileView_;
  }
  if (needs_ & kRegistryView) registryFlag() = defaultRegistryViewFlag(cachedPlatform());
}

}  // namespace brennic

namespace brennic {

void setSixtyFourBitViews(bool on) {
  thread_local std::unique_ptr<SystemViewScope> scope;
  scope.reset();
  if (on) scope = std::make_unique<SystemViewScope>(kFileSystemView | kRegistryView);
}

}  // namespace brennic

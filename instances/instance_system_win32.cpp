#include "instances/instance_system_win32.h"

#include <shlobj.h>
#include <windows.h>

#include <exception>
#include <string>

#include "installer/msi_binding.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "platform/scoped_handle.h"
#include "platform/security.h"
#include "script/path_text.h"
#include "script/text_case.h"
#include "system/default_view_registry_win32.h"
#include "system/system_view.h"

namespace brennic {

namespace {

std::string shellFolder(int csidl) {
  char path[MAX_PATH] = {};
  if (FAILED(::SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
  return path;
}

std::string parentFolder(std::string_view path) {
  return std::string(folderPart(withoutTrailingBackslash(path)));
}

}  // namespace

bool Win32InstanceSystem::isAdministrator() const { return platform::isAdministratorsMember(); }

std::string Win32InstanceSystem::programFilesFolder() const {
  return readDefaultViewText(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion",
                             "ProgramFilesDir", "ProgramFilesDir (x86)");
}

std::string Win32InstanceSystem::documentsParentFolder() const {
  return parentFolder(shellFolder(CSIDL_PERSONAL));
}

std::string Win32InstanceSystem::registeredCacheFolder(std::string_view productCode) const {
  const std::string key = std::string(kInstanceRegistryKey) + std::string(productCode);
  // The key lives in the view the cache writes it to, the engine's default
  // view; an empty value name reads the key's default value.
  const REGSAM view = defaultRegistryViewFlag(currentViewPlatform());
  for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    const platform::RegistryReadResult read = platform::readRegistryValue(root, key, "", view);
    if (read.status == platform::RegistryReadStatus::kValue && !read.text.empty()) {
      return read.text;
    }
  }
  return {};
}

std::string Win32InstanceSystem::uninstallString(bool allUsers, std::string_view title) const {
  // The entry lives in the view the registration writes it to.
  const platform::RegistryReadResult read = platform::readRegistryValue(
      allUsers ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
      "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + std::string(title),
      "UninstallString", defaultRegistryViewFlag(currentViewPlatform()));
  return read.status == platform::RegistryReadStatus::kValue ? read.text : std::string();
}

std::string Win32InstanceSystem::applicationDataFolder(bool allUsers) const {
  std::string folder;
  if (allUsers) folder = shellFolder(CSIDL_COMMON_APPDATA);
  if (folder.empty()) folder = shellFolder(CSIDL_LOCAL_APPDATA);
  if (folder.empty()) folder = shellFolder(CSIDL_APPDATA);
  if (folder.empty()) {
    const std::string desktopParent = parentFolder(shellFolder(CSIDL_DESKTOPDIRECTORY));
    if (!desktopParent.empty()) folder = desktopParent + "Application Data\\";
  }
  return folder;
}

std::optional<std::string> Win32InstanceSystem::readTextFile(const std::string& path) const {
  const platform::ScopedKernelHandle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ,
                                                        nullptr, OPEN_EXISTING,
                                                        FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  // "instance.dat" holds three short lines; anything longer is not one.
  constexpr DWORD kLimit = 64 * 1024;
  std::string text(kLimit, '\0');
  DWORD read = 0;
  if (!::ReadFile(file.get(), text.data(), kLimit, &read, nullptr)) return std::string();
  text.resize(read);
  return text;
}

bool Win32InstanceSystem::fileExists(const std::string& path) const {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::vector<std::string> Win32InstanceSystem::dataFileNames(const std::string& folder) const {
  std::vector<std::string> names = platform::fileNamesMatching(folder, "*.dat");
  // The wildcard also matches through short names ("x.data" is "X~1.DAT").
  std::erase_if(names, [](const std::string& name) {
    return name.size() < 4 ||
           !equalsIgnoringAsciiCase(std::string_view(name).substr(name.size() - 4), ".dat");
  });
  return names;
}

std::optional<int> Win32InstanceSystem::productState(std::string_view productCode) const {
  try {
    return MsiQueryProductState(productCode);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> Win32InstanceSystem::installedPackageCode(
    std::string_view productCode) const {
  try {
    return MsiGetProductInfo(productCode, "PackageCode");
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::vector<std::string>> Win32InstanceSystem::createFolders(
    const std::string& path) const {
  // Every prefix ending before a backslash is a parent; a drive ("C:") or
  // the server and share of a network path are never created.
  std::vector<std::string> created;
  const std::size_t start = path.starts_with("\\\\") ? path.find('\\', path.find('\\', 2) + 1) : 0;
  for (std::size_t at = path.find('\\', start == std::string::npos ? path.size() : start + 1);;
       at = path.find('\\', at + 1)) {
    const std::string folder = path.substr(0, at);
    const DWORD attributes = ::GetFileAttributesA(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      if (!::CreateDirectoryA(folder.c_str(), nullptr)) {
        for (auto it = created.rbegin(); it != created.rend(); ++it) removeFolder(*it);
        return std::nullopt;
      }
      created.push_back(folder);
    } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      for (auto it = created.rbegin(); it != created.rend(); ++it) removeFolder(*it);
      return std::nullopt;
    }
    if (at == std::string::npos) break;
  }
  return created;
}

void Win32InstanceSystem::removeFolder(const std::string& path) const {
  ::RemoveDirectoryA(path.c_str());
}

}  // namespace brennic

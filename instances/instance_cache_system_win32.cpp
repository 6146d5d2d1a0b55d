#include "instances/instance_cache_system_win32.h"

#include <windows.h>
#include <winioctl.h>

#include "platform/empty_folder.h"
#include "platform/file_contents.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "platform/scoped_handle.h"
#include "system/system_view.h"

namespace brennic {
namespace {

HKEY rootKey(bool allUsers) { return allUsers ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }

}  // namespace

bool Win32CacheSystem::fileExists(const std::string& path) const {
  return platform::fileExists(path);
}

bool Win32CacheSystem::folderExists(const std::string& path) const {
  return platform::folderExists(path);
}

void Win32CacheSystem::createFolderTree(const std::string& folder) {
  (void)platform::createFolderTree(folder);
}

void Win32CacheSystem::setCompression(const std::string& folder, bool compressed) {
  const platform::ScopedKernelHandle handle(
      ::CreateFileA(folder.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!handle) return;
  USHORT format = compressed ? COMPRESSION_FORMAT_DEFAULT : COMPRESSION_FORMAT_NONE;
  DWORD returned = 0;
  ::DeviceIoControl(handle.get(), FSCTL_SET_COMPRESSION, &format, sizeof format, nullptr, 0,
                    &returned, nullptr);
}

void Win32CacheSystem::setHidden(const std::string& folder) {
  const DWORD attributes = ::GetFileAttributesA(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  ::SetFileAttributesA(folder.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
}

void Win32CacheSystem::removeEmptyFolder(const std::string& folder) {
  (void)platform::removeFolder(folder);
}

void Win32CacheSystem::copyFile(const std::string& from, const std::string& to) {
  platform::setNormalAttributes(to);
  (void)platform::copyFileWritable(from, to);
}

std::optional<std::string> Win32CacheSystem::readFile(const std::string& path) const {
  platform::FileContents contents = platform::readFileContents(path);
  if (contents.status != platform::FileReadStatus::kRead) return std::nullopt;
  return std::move(contents.bytes);
}

void Win32CacheSystem::writeFile(const std::string& path, std::string_view bytes) {
  (void)platform::replaceFileContents(path, bytes);
}

void Win32CacheSystem::deleteFile(const std::string& path) {
  platform::setNormalAttributes(path);
  platform::deleteFile(path);
}

void Win32CacheSystem::deleteTree(const std::string& folder) { platform::removeFolderTree(folder); }

bool Win32CacheSystem::moveFolder(const std::string& from, const std::string& to) {
  return ::MoveFileExA(from.c_str(), to.c_str(), 0) != FALSE;
}

void Win32CacheSystem::deleteAtRestart(const std::string& path) {
  ::MoveFileExA(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

std::string Win32CacheSystem::shortPath(const std::string& path) const {
  char buffer[MAX_PATH] = {};
  const DWORD length = ::GetShortPathNameA(path.c_str(), buffer, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return path;
  return std::string(buffer, length);
}

std::string Win32CacheSystem::registryText(bool allUsers, const std::string& key,
                                           const std::string& name) const {
  const platform::RegistryReadResult read = platform::readRegistryValue(
      rootKey(allUsers), key, name, defaultRegistryViewFlag(currentViewPlatform()));
  return read.status == platform::RegistryReadStatus::kValue ? read.text : std::string();
}

void Win32CacheSystem::writeRegistryText(bool allUsers, const std::string& key,
                                         const std::string& name, const std::string& value) {
  HKEY opened = nullptr;
  if (::RegCreateKeyExA(rootKey(allUsers), key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE | defaultRegistryViewFlag(currentViewPlatform()), nullptr,
                        &opened, nullptr) != ERROR_SUCCESS) {
    return;
  }
  const platform::ScopedRegistryKey handle(opened);
  ::RegSetValueExA(handle.get(), name.empty() ? nullptr : name.c_str(), 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
}

void Win32CacheSystem::deleteRegistryKey(bool allUsers, const std::string& key) {
  ::RegDeleteKeyExA(rootKey(allUsers), key.c_str(), defaultRegistryViewFlag(currentViewPlatform()),
                    0);
}

}  // namespace brennic

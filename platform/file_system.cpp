#include "platform/file_system.h"

#include <algorithm>
#include <vector>

#include "platform/scoped_handle.h"

namespace brennic::platform {
namespace {

DWORD attributesOf(const std::string& path) { return ::GetFileAttributesA(path.c_str()); }

// Others may go on reading, writing or deleting the file meanwhile.
ScopedKernelHandle openForReading(const std::string& path) {
  return ScopedKernelHandle(::CreateFileA(path.c_str(), GENERIC_READ,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

bool fileExists(const std::string& path) {
  const DWORD attributes = attributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<std::string> fileNamesMatching(const std::string& folder, const std::string& pattern) {
  std::string base = folder;
  if (!base.empty() && base.back() != '\\' && base.back() != '/') base += '\\';
  std::vector<std::string> names;
  WIN32_FIND_DATAA entry{};
  ScopedFindHandle find(::FindFirstFileA((base + pattern).c_str(), &entry));
  if (!find) return names;
  do {
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
      names.emplace_back(entry.cFileName);
  } while (::FindNextFileA(find.get(), &entry));
  return names;
}

bool folderExists(const std::string& path) {
  const DWORD attributes = attributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool pathExists(const std::string& path) { return attributesOf(path) != INVALID_FILE_ATTRIBUTES; }

std::optional<std::uint64_t> fileSize(const std::string& path) {
  const ScopedKernelHandle file = openForReading(path);
  if (!file) return std::nullopt;
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) return std::nullopt;
  return static_cast<std::uint64_t>(size.QuadPart);
}

std::optional<std::string> readFileFrom(const std::string& path, std::uint64_t offset) {
  const ScopedKernelHandle file = openForReading(path);
  if (!file) return std::nullopt;
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) return std::nullopt;
  const auto total = static_cast<std::uint64_t>(size.QuadPart);
  if (offset > total) return std::nullopt;
  LARGE_INTEGER position{};
  position.QuadPart = static_cast<LONGLONG>(offset);
  if (!::SetFilePointerEx(file.get(), position, nullptr, FILE_BEGIN)) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(total - offset), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    DWORD read = 0;
    if (!::ReadFile(file.get(), bytes.data() + done, chunk, &read, nullptr) || read == 0) {
      return std::nullopt;
    }
    done += read;
  }
  return bytes;
}

bool writeFile(const std::string& path, const std::string& bytes) {
  ScopedKernelHandle file(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    if (!::WriteFile(file.get(), bytes.data() + done, chunk, &written, nullptr) || written == 0) {
      return false;
    }
    done += written;
  }
  return true;
}

bool copyFileWritable(const std::string& from, const std::string& to) {
  // A read-only copy left from earlier would make the replacing copy fail.
  if (fileExists(to)) setNormalAttributes(to);
  if (!::CopyFileA(from.c_str(), to.c_str(), FALSE)) return false;
  return setNormalAttributes(to);
}

bool setNormalAttributes(const std::string& path) {
  return ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL) != 0;
}

bool deleteFile(const std::string& path) { return ::DeleteFileA(path.c_str()) != 0; }

bool removeFolder(const std::string& path) { return ::RemoveDirectoryA(path.c_str()) != 0; }

bool createFolderTree(const std::string& path) {
  std::string folder = path;
  while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  if (folder.empty() || folderExists(folder)) return !folder.empty();
  const std::size_t slash = folder.find_last_of("\\/");
  if (slash != std::string::npos && slash > 0) {
    const std::string parent = folder.substr(0, slash + 1);
    if (!folderExists(parent)) (void)createFolderTree(parent);
  }
  if (::CreateDirectoryA(folder.c_str(), nullptr)) return true;
  return folderExists(folder);
}

CreateFolderResult createNewFolder(const std::string& path, SECURITY_ATTRIBUTES* security) {
  if (::CreateDirectoryA(path.c_str(), security)) return CreateFolderResult::kCreated;
  return ::GetLastError() == ERROR_ALREADY_EXISTS ? CreateFolderResult::kAlreadyExists
                                                  : CreateFolderResult::kFailed;
}

std::string moduleFilePath() {
  std::vector<char> buffer(MAX_PATH);
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) return std::string(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace brennic::platform

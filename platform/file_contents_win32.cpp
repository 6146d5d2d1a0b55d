#include <windows.h>

#include <algorithm>
#include <utility>

#include "platform/file_contents.h"
#include "platform/scoped_handle.h"

namespace brennic::platform {
namespace {

// The folder part of |path| for the new file: everything up to the last
// separator, or the current folder.
std::string folderOf(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/");
  if (separator == std::string::npos) return ".";
  return path.substr(0, separator + 1);
}

bool writeAll(HANDLE file, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
      return false;
    }
    done += written;
  }
  return true;
}

}  // namespace

FileContents readFileContents(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    const DWORD error = ::GetLastError();
    const bool missing = attributes != INVALID_FILE_ATTRIBUTES || error == ERROR_FILE_NOT_FOUND ||
                         error == ERROR_PATH_NOT_FOUND;
    return {missing ? FileReadStatus::kNotFound : FileReadStatus::kFailed, {}};
  }
  const ScopedKernelHandle file(::CreateFileA(
      path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return {FileReadStatus::kFailed, {}};
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart < 0)
    return {FileReadStatus::kFailed, {}};
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    DWORD read = 0;
    if (!::ReadFile(file.get(), bytes.data() + done, chunk, &read, nullptr) || read == 0) {
      return {FileReadStatus::kFailed, {}};
    }
    done += read;
  }
  return {FileReadStatus::kRead, std::move(bytes)};
}

bool replaceFileContents(const std::string& path, std::string_view bytes) {
  // A unique name in the target's own folder: the rename then stays on one
  // volume, and no file of the user's is taken as the temporary one.
  char temporary[MAX_PATH];
  if (::GetTempFileNameA(folderOf(path).c_str(), "vek", 0, temporary) == 0) return false;
  bool written = false;
  {
    const ScopedKernelHandle file(::CreateFileA(temporary, GENERIC_WRITE, 0, nullptr,
                                                TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    written = file && writeAll(file.get(), bytes) && ::FlushFileBuffers(file.get());
  }
  if (written &&
      ::MoveFileExA(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  const DWORD error = ::GetLastError();
  ::DeleteFileA(temporary);
  ::SetLastError(error);
  return false;
}

}  // namespace brennic::platform

#include <windows.h>

#include "archive/archive_error.h"
#include "archive/output_folder.h"
#include "archive/text_conversion.h"
#include "platform/scoped_handle.h"

namespace brennic::archive {
namespace {

[[noreturn]] void writeFailed(const std::wstring& path) {
  throw ArchiveError(ArchiveErrorKind::kWriteFailed,
                     "cannot write " + toEngineText(std::u16string(path.begin(), path.end())));
}

// Attributes worth restoring on an extracted file; the rest describe the
// archiving system's storage, not the file.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                  FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;

class Win32File final : public EntryOutput {
 public:
  Win32File(platform::ScopedKernelHandle file, std::wstring path, const FileRecord& record)
      : file_(std::move(file)), path_(std::move(path)), record_(record) {}
  ~Win32File() override {
    if (file_) {
      file_.reset();
      ::DeleteFileW(path_.c_str());
    }
  }
  Win32File(const Win32File&) = delete;
  Win32File& operator=(const Win32File&) = delete;

  void write(const std::uint8_t* data, std::size_t size) override {
    while (size > 0) {
      const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
      DWORD written = 0;
      if (!::WriteFile(file_.get(), data, chunk, &written, nullptr) || written == 0) {
        writeFailed(path_);
      }
      data += written;
      size -= written;
    }
  }

  void commit() override {
    if (record_.modified) {
      FILETIME time;
      time.dwLowDateTime = static_cast<DWORD>(*record_.modified);
      time.dwHighDateTime = static_cast<DWORD>(*record_.modified >> 32);
      ::SetFileTime(file_.get(), nullptr, nullptr, &time);
    }
    if (!::CloseHandle(file_.release())) writeFailed(path_);
    if (record_.attributes && (*record_.attributes & kKeptAttributes) != 0) {
      ::SetFileAttributesW(path_.c_str(), *record_.attributes & kKeptAttributes);
    }
  }

 private:
  platform::ScopedKernelHandle file_;
  std::wstring path_;
  FileRecord record_;
};

class Win32OutputFolder final : public OutputFolder {
 public:
  explicit Win32OutputFolder(const std::string& root) {
    const std::u16string wide = fromEngineText(root);
    root_.assign(wide.begin(), wide.end());
    while (root_.size() > 3 && (root_.back() == L'\\' || root_.back() == L'/')) root_.pop_back();
    for (std::size_t pos = 0; pos <= root_.size(); ++pos) {
      if (pos == root_.size() || ((root_[pos] == L'\\' || root_[pos] == L'/') && pos > 2)) {
        ::CreateDirectoryW(root_.substr(0, pos).c_str(), nullptr);
      }
    }
    if (!isFolder(root_)) writeFailed(root_);
  }

  void createFolders(const PathComponents& path) override {
    std::wstring current = root_;
    for (const auto& component : path) {
      appendComponent(current, component);
      if (!::CreateDirectoryW(current.c_str(), nullptr) && !isFolder(current)) writeFailed(current);
    }
  }

  bool fileExists(const PathComponents& path) override {
    return ::GetFileAttributesW(join(path).c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  std::unique_ptr<EntryOutput> createFile(const PathComponents& path,
                                          const FileRecord& record) override {
    const std::wstring full = join(path);
    platform::ScopedKernelHandle file(open(full));
    if (!file && ::GetLastError() == ERROR_ACCESS_DENIED) {
      // A read-only file from an earlier extraction is replaced like any other.
      ::SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
      file.reset(open(full));
    }
    if (!file) writeFailed(full);
    return std::make_unique<Win32File>(std::move(file), full, record);
  }

  std::string displayPath(const PathComponents& path) override {
    const std::wstring full = join(path);
    return toEngineText(std::u16string(full.begin(), full.end()));
  }

 private:
  static HANDLE open(const std::wstring& path) {
    return ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  }
  static bool isFolder(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  }
  static void appendComponent(std::wstring& path, const std::u16string& component) {
    if (!path.empty() && path.back() != L'\\') path += L'\\';
    path.append(component.begin(), component.end());
  }
  std::wstring join(const PathComponents& path) const {
    std::wstring full = root_;
    for (const auto& component : path) appendComponent(full, component);
    return full;
  }

  std::wstring root_;
};

}  // namespace

std::unique_ptr<OutputFolder> openOutputFolder(const std::string& root) {
  if (root.empty()) throw ArchiveError(ArchiveErrorKind::kWriteFailed, "no destination folder");
  return std::make_unique<Win32OutputFolder>(root);
}

}  // namespace brennic::archive

#include <windows.h>

#include "archive/archive_error.h"
#include "archive/input_file.h"
#include "archive/text_conversion.h"
#include "platform/scoped_handle.h"

namespace brennic::archive {
namespace {

class Win32InputFile final : public InputFile {
 public:
  Win32InputFile(platform::ScopedKernelHandle file, std::uint64_t size)
      : file_(std::move(file)), size_(size) {}

  std::uint64_t size() const override { return size_; }

  void readAt(std::uint64_t offset, void* buffer, std::size_t size) override {
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
      OVERLAPPED position{};
      position.Offset = static_cast<DWORD>(offset);
      position.OffsetHigh = static_cast<DWORD>(offset >> 32);
      const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
      DWORD read = 0;
      if (!::ReadFile(file_.get(), out, chunk, &read, &position) || read == 0) {
        throwDamaged("unexpected end of archive");
      }
      out += read;
      offset += read;
      size -= read;
    }
  }

 private:
  platform::ScopedKernelHandle file_;
  std::uint64_t size_;
};

}  // namespace

std::unique_ptr<InputFile> openInputFile(const std::string& path) {
  const std::u16string wide = fromEngineText(path);
  platform::ScopedKernelHandle file(::CreateFileW(
      reinterpret_cast<const wchar_t*>(wide.c_str()), GENERIC_READ, FILE_SHARE_READ, nullptr,
      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file) throw ArchiveError(ArchiveErrorKind::kNotFound, "archive not found: " + path);
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) {
    throw ArchiveError(ArchiveErrorKind::kNotFound, "archive size unreadable: " + path);
  }
  return std::make_unique<Win32InputFile>(std::move(file),
                                          static_cast<std::uint64_t>(size.QuadPart));
}

}  // namespace brennic::archive

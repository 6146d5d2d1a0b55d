#pragma once
// Random access to the archive file. The reader never trusts a size from the
// archive before it checked it against size() here.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brennic::archive {

class InputFile {
 public:
  virtual ~InputFile() = default;
  virtual std::uint64_t size() const = 0;
  // Reads exactly |size| bytes at |offset|; a short read throws ArchiveError
  // (kDamaged: the file ended early).
  virtual void readAt(std::uint64_t offset, void* buffer, std::size_t size) = 0;
};

// The archive held in memory (tests, fuzzing).
class MemoryInputFile final : public InputFile {
 public:
  explicit MemoryInputFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  std::uint64_t size() const override { return bytes_.size(); }
  void readAt(std::uint64_t offset, void* buffer, std::size_t size) override;

 private:
  std::vector<std::uint8_t> bytes_;
};

// Opens a file for reading by its path in the engine's text (the system code
// page on Windows, UTF-8 elsewhere). Throws ArchiveError(kNotFound) when the
// file is missing or cannot be opened.
std::unique_ptr<InputFile> openInputFile(const std::string& path);

}  // namespace brennic::archive

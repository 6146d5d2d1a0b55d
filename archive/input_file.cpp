#include "archive/input_file.h"

#include <cstring>

#include "archive/archive_error.h"

namespace brennic::archive {

void MemoryInputFile::readAt(std::uint64_t offset, void* buffer, std::size_t size) {
  if (offset > bytes_.size() || bytes_.size() - offset < size) {
    throwDamaged("unexpected end of archive");
  }
  if (size > 0) std::memcpy(buffer, bytes_.data() + offset, size);
}

}  // namespace brennic::archive

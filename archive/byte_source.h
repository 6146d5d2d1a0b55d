#pragma once
// Pull streams that the decoders are chained from. Reads move whole blocks so
// that no stage costs a virtual call per byte.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace brennic::archive {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to |size| bytes into |buffer|; returns 0 only at the end of the
  // stream. Damaged input throws ArchiveError.
  virtual std::size_t read(std::uint8_t* buffer, std::size_t size) = 0;
};

// Reads until |size| bytes arrived or the stream ended; returns the count.
std::size_t readFully(ByteSource& source, std::uint8_t* buffer, std::size_t size);

// A byte-at-a-time view over a ByteSource with its own block buffer; used by
// the filters that consume several streams at byte granularity.
class BufferedReader {
 public:
  explicit BufferedReader(std::unique_ptr<ByteSource> source, std::size_t bufferSize = 1 << 16);

  // False at the end of the stream.
  bool next(std::uint8_t& byte) {
    if (pos_ == end_ && !refill()) return false;
    byte = buffer_[pos_++];
    return true;
  }

 private:
  bool refill();

  std::unique_ptr<ByteSource> source_;
  std::vector<std::uint8_t> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
};

}  // namespace brennic::archive

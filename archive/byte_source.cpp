#include "archive/byte_source.h"

namespace brennic::archive {

std::size_t readFully(ByteSource& source, std::uint8_t* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const std::size_t n = source.read(buffer + done, size - done);
    if (n == 0) break;
    done += n;
  }
  return done;
}

BufferedReader::BufferedReader(std::unique_ptr<ByteSource> source, std::size_t bufferSize)
    : source_(std::move(source)), buffer_(bufferSize) {}

bool BufferedReader::refill() {
  pos_ = 0;
  end_ = source_->read(buffer_.data(), buffer_.size());
  return end_ > 0;
}

}  // namespace brennic::archive

// Branch converters for x86 code. Compilers emit relative CALL (E8) and JMP
// (E9) targets; the encoder rewrites them as absolute addresses, which repeat
// far more often and compress better. Decoding turns them back.

#include <algorithm>
#include <cstring>

#include "archive/archive_error.h"
#include "archive/coders.h"

namespace brennic::archive {
namespace {

constexpr std::size_t kFilterBufferSize = 1 << 20;

// Only operands whose top byte is 00 or FF (near targets, either direction)
// were converted.
bool isNearTopByte(std::uint8_t b) { return b == 0 || b == 0xFF; }

constexpr bool kAllowedAfterMask[8] = {true, true, true, false, true, false, false, false};
constexpr unsigned kMaskToBitNumber[8] = {0, 1, 2, 2, 3, 3, 3, 3};

}  // namespace

std::size_t convertX86Branches(std::uint8_t* data, std::size_t size, std::uint32_t position,
                               std::uint32_t& state, bool encoding) {
  if (size < 5) return 0;
  // |mask| remembers which of the last three bytes were E8/E9 opcodes that
  // were left alone; an operand that overlaps one of them is not converted.
  std::uint32_t mask = state & 7;
  const std::uint32_t ip = position + 5;
  std::size_t pos = 0;
  std::size_t previous = static_cast<std::size_t>(0) - 1;
  const std::size_t limit = size - 4;
  for (;;) {
    while (pos < limit && (data[pos] & 0xFE) != 0xE8) ++pos;
    if (pos >= limit) break;
    std::uint8_t* p = data + pos;
    const std::size_t distance = pos - previous;
    if (distance > 3) {
      mask = 0;
    } else {
      mask = (mask << (distance - 1)) & 7;
      if (mask != 0) {
        const std::uint8_t b = p[4 - kMaskToBitNumber[mask]];
        if (!kAllowedAfterMask[mask] || isNearTopByte(b)) {
          previous = pos;
          mask = ((mask << 1) & 7) | 1;
          ++pos;
          continue;
        }
      }
    }
    previous = pos;
    if (!isNearTopByte(p[4])) {
      mask = ((mask << 1) & 7) | 1;
      ++pos;
      continue;
    }
    std::uint32_t source = static_cast<std::uint32_t>(p[4]) << 24 |
                           static_cast<std::uint32_t>(p[3]) << 16 |
                           static_cast<std::uint32_t>(p[2]) << 8 | p[1];
    std::uint32_t target = 0;
    for (;;) {
      const std::uint32_t here = ip + static_cast<std::uint32_t>(pos);
      target = encoding ? source + here : source - here;
      if (mask == 0) break;
      const unsigned index = kMaskToBitNumber[mask] * 8;
      const auto b = static_cast<std::uint8_t>(target >> (24 - index));
      if (!isNearTopByte(b)) break;
      source = target ^ ((1u << (32 - index)) - 1);
    }
    p[4] = static_cast<std::uint8_t>(~(((target >> 24) & 1) - 1));
    p[3] = static_cast<std::uint8_t>(target >> 16);
    p[2] = static_cast<std::uint8_t>(target >> 8);
    p[1] = static_cast<std::uint8_t>(target);
    pos += 5;
  }
  const std::size_t distance = pos - previous;
  state = distance > 3 ? 0 : ((mask << (distance - 1)) & 7);
  return pos;
}

namespace {

class BcjX86Decoder final : public ByteSource {
 public:
  explicit BcjX86Decoder(std::unique_ptr<ByteSource> input)
      : input_(std::move(input)), buffer_(kFilterBufferSize) {}

  std::size_t read(std::uint8_t* out, std::size_t size) override {
    if (ready_ == served_) fill();
    const std::size_t n = std::min(size, ready_ - served_);
    std::memcpy(out, buffer_.data() + served_, n);
    served_ += n;
    return n;
  }

 private:
  void fill() {
    // Keep the unconverted tail (an opcode whose operand was cut off) at the front.
    const std::size_t tail = filled_ - served_;
    std::memmove(buffer_.data(), buffer_.data() + served_, tail);
    position_ += static_cast<std::uint32_t>(served_);
    filled_ = tail;
    served_ = 0;
    while (filled_ < buffer_.size() && !ended_) {
      const std::size_t n = input_->read(buffer_.data() + filled_, buffer_.size() - filled_);
      if (n == 0) ended_ = true;
      filled_ += n;
    }
    ready_ = convertX86Branches(buffer_.data(), filled_, position_, state_, false);
    // At the end of the stream the last few bytes cannot hold an operand: they pass as they are.
    if (ended_) ready_ = filled_;
  }

  std::unique_ptr<ByteSource> input_;
  std::vector<std::uint8_t> buffer_;
  std::size_t filled_ = 0;
  std::size_t served_ = 0;
  std::size_t ready_ = 0;
  std::uint32_t position_ = 0;
  std::uint32_t state_ = 0;
  bool ended_ = false;
};

// The two-stream variant: the encoder moved CALL and JMP operands into
// streams of their own (big-endian absolute targets) and records, with an
// adaptive binary range coder, which E8/E9/Jcc opcodes had their operand moved.
class Bcj2Decoder final : public ByteSource {
 public:
  Bcj2Decoder(std::vector<std::unique_ptr<ByteSource>> inputs, std::uint64_t outSize)
      : main_(std::move(inputs[0]), kFilterBufferSize),
        call_(std::move(inputs[1])),
        jump_(std::move(inputs[2])),
        rangeInput_(std::move(inputs[3])),
        remaining_(outSize) {
    std::fill(std::begin(probabilities_), std::end(probabilities_), kProbabilityInit);
    for (int i = 0; i < 5; ++i) code_ = (code_ << 8) | rangeByte();
  }

  std::size_t read(std::uint8_t* out, std::size_t size) override {
    std::size_t done = 0;
    while (done < size && pendingPos_ < pendingSize_) out[done++] = pending_[pendingPos_++];
    while (done < size && remaining_ > 0) {
      std::uint8_t b;
      if (!main_.next(b)) throwDamaged("BCJ2 main stream ended early");
      out[done++] = b;
      --remaining_;
      ++position_;
      const bool branch = (b & 0xFE) == 0xE8 || (previous_ == 0x0F && (b & 0xF0) == 0x80);
      if (!branch) {
        previous_ = b;
        continue;
      }
      const std::size_t context = b == 0xE8 ? previous_ : (b == 0xE9 ? 256u : 257u);
      if (!decodeBit(probabilities_[context])) {
        previous_ = b;
        continue;
      }
      BufferedReader& operands = b == 0xE8 ? call_ : jump_;
      std::uint32_t source = 0;
      for (int i = 0; i < 4; ++i) {
        std::uint8_t x;
        if (!operands.next(x)) throwDamaged("BCJ2 operand stream ended early");
        source = (source << 8) | x;
      }
      const std::uint32_t target = source - static_cast<std::uint32_t>(position_ + 4);
      const std::uint8_t bytes[4] = {
          static_cast<std::uint8_t>(target), static_cast<std::uint8_t>(target >> 8),
          static_cast<std::uint8_t>(target >> 16), static_cast<std::uint8_t>(target >> 24)};
      previous_ = bytes[3];
      const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(4, remaining_));
      remaining_ -= count;
      position_ += count;
      std::size_t k = 0;
      for (; k < count && done < size; ++k) out[done++] = bytes[k];
      pendingSize_ = 0;
      pendingPos_ = 0;
      for (; k < count; ++k) pending_[pendingSize_++] = bytes[k];
    }
    return done;
  }

 private:
  static constexpr unsigned kModelBits = 11;
  static constexpr std::uint32_t kProbabilityInit = (1u << kModelBits) >> 1;
  static constexpr unsigned kMoveBits = 5;
  static constexpr std::uint32_t kTop = 1u << 24;

  std::uint8_t rangeByte() {
    std::uint8_t x;
    if (rangeInput_.next(x)) return x;
    // The encoder flushes enough bytes; running past them means damage.
    if (++rangeOverrun_ > 4) throwDamaged("BCJ2 range coder stream ended early");
    return 0;
  }

  bool decodeBit(std::uint16_t& probability) {
    const std::uint32_t bound = (range_ >> kModelBits) * probability;
    bool bit;
    if (code_ < bound) {
      range_ = bound;
      probability = static_cast<std::uint16_t>(probability +
                                               (((1u << kModelBits) - probability) >> kMoveBits));
      bit = false;
    } else {
      range_ -= bound;
      code_ -= bound;
      probability = static_cast<std::uint16_t>(probability - (probability >> kMoveBits));
      bit = true;
    }
    if (range_ < kTop) {
      range_ <<= 8;
      code_ = (code_ << 8) | rangeByte();
    }
    return bit;
  }

  BufferedReader main_;
  BufferedReader call_;
  BufferedReader jump_;
  BufferedReader rangeInput_;
  std::uint64_t remaining_;
  std::uint64_t position_ = 0;
  std::uint16_t probabilities_[258];
  std::uint32_t range_ = 0xFFFFFFFFu;
  std::uint32_t code_ = 0;
  unsigned rangeOverrun_ = 0;
  std::uint8_t previous_ = 0;
  std::uint8_t pending_[4] = {};
  std::size_t pendingSize_ = 0;
  std::size_t pendingPos_ = 0;
};

}  // namespace

std::unique_ptr<ByteSource> makeBcjX86Decoder(std::unique_ptr<ByteSource> input) {
  return std::make_unique<BcjX86Decoder>(std::move(input));
}

std::unique_ptr<ByteSource> makeBcj2Decoder(std::vector<std::unique_ptr<ByteSource>> inputs,
                                            std::uint64_t outSize) {
  if (inputs.size() != 4)
    throw ArchiveError(ArchiveErrorKind::kUnsupported, "BCJ2 needs four inputs");
  return std::make_unique<Bcj2Decoder>(std::move(inputs), outSize);
}

}  // namespace brennic::archive

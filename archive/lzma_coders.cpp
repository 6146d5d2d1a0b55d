// LZMA and LZMA2 on top of the reference LZMA decoder. LZMA2 is a sequence of
// chunks, each introduced by a control byte:
//   0x00                 end of stream
//   0x01 / 0x02          stored chunk (with / without dictionary reset),
//                        followed by a big-endian 16-bit size - 1
//   0x80 | mode<<5 | u   LZMA chunk; 21-bit unpacked size - 1 (u is its top
//                        five bits), 16-bit packed size - 1, then a property
//                        byte when mode >= 2. mode: 0 nothing reset, 1 state
//                        reset, 2 state reset and new properties, 3 all of
//                        these and a dictionary reset.
// Every LZMA chunk restarts the range coder.

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "archive/archive_error.h"
#include "archive/coders.h"

extern "C" {
#include "LzmaDec.h"
// Exported by LzmaDec.c but not declared in its header; LZMA2 needs it to
// restart the range coder and optionally the state or dictionary per chunk.
void LzmaDec_InitDicAndState(CLzmaDec* p, Bool initDic, Bool initState);
}

namespace brennic::archive {
namespace {

constexpr std::size_t kInputBufferSize = 1 << 16;

void* allocate(void*, size_t size) { return ::operator new(size, std::nothrow); }
void release(void*, void* address) { ::operator delete(address); }
ISzAlloc gAllocator = {allocate, release};

class SizedSource final : public ByteSource {
 public:
  SizedSource(std::unique_ptr<ByteSource> inner, std::uint64_t size)
      : inner_(std::move(inner)), remaining_(size) {}

  std::size_t read(std::uint8_t* buffer, std::size_t size) override {
    if (remaining_ == 0) return 0;
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(size, remaining_));
    const std::size_t n = inner_->read(buffer, want);
    if (n == 0) throwDamaged("stream ended before its declared size");
    remaining_ -= n;
    return n;
  }

 private:
  std::unique_ptr<ByteSource> inner_;
  std::uint64_t remaining_;
};

// Owns the LZMA decoder state with a dictionary buffer of our own: never
// larger than the stream's output, so a small file with a large dictionary
// costs only its own size.
class LzmaState {
 public:
  LzmaState(const std::uint8_t* properties, std::uint32_t dictionarySize, std::uint64_t outSize,
            const DecodeLimits& limits) {
    LzmaDec_Construct(&state_);
    if (dictionarySize > limits.maxDictionary) {
      throw ArchiveError(ArchiveErrorKind::kUnsupported, "dictionary too large");
    }
    if (LzmaDec_AllocateProbs(&state_, properties, LZMA_PROPS_SIZE, &gAllocator) != SZ_OK) {
      throw ArchiveError(ArchiveErrorKind::kUnsupported, "unsupported LZMA properties");
    }
    const std::uint64_t bufferSize = std::max<std::uint64_t>(
        1, std::min<std::uint64_t>(std::max<std::uint32_t>(dictionarySize, 4096), outSize));
    try {
      // Not zeroed: the decoder writes before it reads, and a large dictionary
      // would otherwise cost its whole size in page faults up front.
      dictionary_ =
          std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(bufferSize));
    } catch (const std::bad_alloc&) {
      LzmaDec_FreeProbs(&state_, &gAllocator);
      throw ArchiveError(ArchiveErrorKind::kGeneral, "out of memory for the dictionary");
    }
    state_.dic = dictionary_.get();
    state_.dicBufSize = static_cast<SizeT>(bufferSize);
    LzmaDec_Init(&state_);
  }
  ~LzmaState() { LzmaDec_FreeProbs(&state_, &gAllocator); }
  LzmaState(const LzmaState&) = delete;
  LzmaState& operator=(const LzmaState&) = delete;

  CLzmaDec& get() { return state_; }

 private:
  CLzmaDec state_;
  std::unique_ptr<std::uint8_t[]> dictionary_;
};

// Input side shared by both decoders: a block buffer over the packed stream.
class InputBuffer {
 public:
  explicit InputBuffer(std::unique_ptr<ByteSource> source)
      : source_(std::move(source)), buffer_(kInputBufferSize) {}

  const std::uint8_t* data() const { return buffer_.data() + pos_; }
  std::size_t available() const { return end_ - pos_; }
  void consume(std::size_t n) { pos_ += n; }
  // False when the packed stream has ended.
  bool refill() {
    if (pos_ < end_) return true;
    pos_ = 0;
    end_ = source_->read(buffer_.data(), buffer_.size());
    return end_ > 0;
  }
  std::uint8_t byte() {
    if (!refill()) throwDamaged("LZMA2 stream truncated");
    return buffer_[pos_++];
  }

 private:
  std::unique_ptr<ByteSource> source_;
  std::vector<std::uint8_t> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
};

// Serves what the decoder put into the dictionary since the last read.
std::size_t serveFromDictionary(CLzmaDec& state, std::size_t& readPos, std::uint8_t* out,
                                std::size_t size) {
  const std::size_t n = std::min(size, state.dicPos - readPos);
  std::memcpy(out, state.dic + readPos, n);
  readPos += n;
  return n;
}

class LzmaDecoder final : public ByteSource {
 public:
  LzmaDecoder(std::unique_ptr<ByteSource> input, const std::vector<std::uint8_t>& properties,
              std::uint64_t outSize, const DecodeLimits& limits)
      : input_(std::move(input)),
        state_(checkedProperties(properties), dictionarySizeOf(properties), outSize, limits),
        remaining_(outSize) {}

  std::size_t read(std::uint8_t* out, std::size_t size) override {
    CLzmaDec& s = state_.get();
    std::size_t done = 0;
    while (done < size) {
      if (readPos_ < s.dicPos) {
        done += serveFromDictionary(s, readPos_, out + done, size - done);
        continue;
      }
      if (remaining_ == 0) break;
      if (s.dicPos == s.dicBufSize) s.dicPos = readPos_ = 0;
      const std::size_t want =
          static_cast<std::size_t>(std::min<std::uint64_t>(s.dicBufSize - s.dicPos, remaining_));
      input_.refill();
      SizeT inLength = input_.available();
      ELzmaStatus status;
      const std::size_t before = s.dicPos;
      const SRes result = LzmaDec_DecodeToDic(&s, s.dicPos + want, input_.data(), &inLength,
                                              LZMA_FINISH_ANY, &status);
      input_.consume(inLength);
      const std::size_t produced = s.dicPos - before;
      remaining_ -= produced;
      if (result != SZ_OK) throwDamaged("LZMA data error");
      // No progress: the input ended or an end marker came before the declared size.
      if (produced == 0 && inLength == 0) throwDamaged("LZMA stream truncated");
    }
    return done;
  }

 private:
  static const std::uint8_t* checkedProperties(const std::vector<std::uint8_t>& properties) {
    if (properties.size() < LZMA_PROPS_SIZE) {
      throw ArchiveError(ArchiveErrorKind::kUnsupported, "LZMA properties missing");
    }
    return properties.data();
  }
  static std::uint32_t dictionarySizeOf(const std::vector<std::uint8_t>& properties) {
    checkedProperties(properties);
    return static_cast<std::uint32_t>(properties[1]) |
           static_cast<std::uint32_t>(properties[2]) << 8 |
           static_cast<std::uint32_t>(properties[3]) << 16 |
           static_cast<std::uint32_t>(properties[4]) << 24;
  }

  InputBuffer input_;
  LzmaState state_;
  std::uint64_t remaining_;
  std::size_t readPos_ = 0;
};

std::uint32_t lzma2DictionarySize(const std::vector<std::uint8_t>& properties) {
  if (properties.size() != 1 || properties[0] > 40) {
    throw ArchiveError(ArchiveErrorKind::kUnsupported, "unsupported LZMA2 properties");
  }
  const unsigned p = properties[0];
  if (p == 40) return 0xFFFFFFFFu;
  return (2u | (p & 1u)) << (p / 2 + 11);
}

class Lzma2Decoder final : public ByteSource {
 public:
  Lzma2Decoder(std::unique_ptr<ByteSource> input, const std::vector<std::uint8_t>& properties,
               std::uint64_t outSize, const DecodeLimits& limits)
      : input_(std::move(input)),
        dictionarySize_(lzma2DictionarySize(properties)),
        state_(initialProperties(dictionarySize_).data(), dictionarySize_, outSize, limits),
        remaining_(outSize) {}

  std::size_t read(std::uint8_t* out, std::size_t size) override {
    CLzmaDec& s = state_.get();
    std::size_t done = 0;
    while (done < size) {
      if (readPos_ < s.dicPos) {
        done += serveFromDictionary(s, readPos_, out + done, size - done);
        continue;
      }
      if (remaining_ == 0) break;
      if (s.dicPos == s.dicBufSize) s.dicPos = readPos_ = 0;
      if (chunkUnpacked_ == 0) {
        finishChunk();
        startChunk(s);
        continue;
      }
      const std::size_t room = static_cast<std::size_t>(
          std::min<std::uint64_t>({s.dicBufSize - s.dicPos, remaining_, chunkUnpacked_}));
      if (stored_) {
        copyStored(s, room);
      } else {
        decodeLzma(s, room);
      }
    }
    return done;
  }

 private:
  static std::array<std::uint8_t, 5> initialProperties(std::uint32_t dictionarySize) {
    // lc + lp = 4 sizes the probability table for every property byte a chunk may bring.
    return {4, static_cast<std::uint8_t>(dictionarySize),
            static_cast<std::uint8_t>(dictionarySize >> 8),
            static_cast<std::uint8_t>(dictionarySize >> 16),
            static_cast<std::uint8_t>(dictionarySize >> 24)};
  }

  void finishChunk() const {
    // The range coder of a chunk ends exactly with its packed bytes.
    if (inChunk_ && !stored_ && chunkPacked_ != 0)
      throwDamaged("LZMA2 chunk longer than its content");
  }

  void startChunk(CLzmaDec& s) {
    inChunk_ = true;
    const std::uint8_t control = input_.byte();
    if (control == 0x00) throwDamaged("LZMA2 stream ended before its declared size");
    if (control == 0x01 || control == 0x02) {
      const bool resetDictionary = control == 0x01;
      if (needDictionaryReset_ && !resetDictionary) throwDamaged("LZMA2 dictionary not reset");
      chunkUnpacked_ = readBigEndian16() + 1u;
      chunkPacked_ = 0;
      stored_ = true;
      LzmaDec_InitDicAndState(&s, resetDictionary ? 1 : 0, 0);
      needDictionaryReset_ = false;
      if (resetDictionary) needProperties_ = needStateReset_ = true;
      return;
    }
    if (control < 0x80) throwDamaged("LZMA2 control byte invalid");
    const unsigned mode = (control >> 5) & 3u;
    chunkUnpacked_ = ((static_cast<std::uint32_t>(control & 0x1F) << 16) | readBigEndian16()) + 1u;
    chunkPacked_ = readBigEndian16() + 1u;
    stored_ = false;
    if (mode >= 2) {
      const unsigned lclppb = input_.byte();
      if (lclppb >= 9 * 5 * 5) throwDamaged("LZMA2 properties invalid");
      const unsigned lc = lclppb % 9;
      const unsigned rest = lclppb / 9;
      const unsigned lp = rest % 5;
      const unsigned pb = rest / 5;
      if (lc + lp > 4) throwDamaged("LZMA2 properties invalid");
      s.prop.lc = lc;
      s.prop.lp = lp;
      s.prop.pb = pb;
      needProperties_ = false;
    } else if (needProperties_) {
      throwDamaged("LZMA2 properties missing");
    }
    if (needDictionaryReset_ && mode != 3) throwDamaged("LZMA2 dictionary not reset");
    if (mode == 0 && needStateReset_) throwDamaged("LZMA2 state not reset");
    s.prop.dicSize = dictionarySize_;
    LzmaDec_InitDicAndState(&s, mode == 3 ? 1 : 0, mode > 0 ? 1 : 0);
    needDictionaryReset_ = false;
    needStateReset_ = false;
  }

  std::uint32_t readBigEndian16() {
    const std::uint32_t high = input_.byte();
    return (high << 8) | input_.byte();
  }

  void copyStored(CLzmaDec& s, std::size_t room) {
    if (!input_.refill()) throwDamaged("LZMA2 stream truncated");
    const std::size_t n = std::min(room, input_.available());
    std::memcpy(s.dic + s.dicPos, input_.data(), n);
    input_.consume(n);
    s.dicPos += n;
    // A stored chunk extends the dictionary like decoded data: once the whole
    // dictionary size has been seen, every distance up to it is valid.
    if (s.checkDicSize == 0 && s.prop.dicSize - s.processedPos <= n)
      s.checkDicSize = s.prop.dicSize;
    s.processedPos += static_cast<std::uint32_t>(n);
    chunkUnpacked_ -= n;
    remaining_ -= n;
  }

  void decodeLzma(CLzmaDec& s, std::size_t room) {
    input_.refill();
    SizeT inLength = std::min<std::size_t>(input_.available(), chunkPacked_);
    ELzmaStatus status;
    const std::size_t before = s.dicPos;
    const SRes result = LzmaDec_DecodeToDic(&s, s.dicPos + room, input_.data(), &inLength,
                                            LZMA_FINISH_ANY, &status);
    input_.consume(inLength);
    chunkPacked_ -= inLength;
    const std::size_t produced = s.dicPos - before;
    chunkUnpacked_ -= produced;
    remaining_ -= produced;
    if (result != SZ_OK) throwDamaged("LZMA2 data error");
    // No progress: the chunk's packed bytes ran out, the file ended, or an
    // end marker stopped the decoder inside a chunk.
    if (produced == 0 && inLength == 0) throwDamaged("LZMA2 chunk truncated");
  }

  InputBuffer input_;
  std::uint32_t dictionarySize_;
  LzmaState state_;
  std::uint64_t remaining_;
  std::size_t readPos_ = 0;
  std::uint64_t chunkUnpacked_ = 0;
  std::uint64_t chunkPacked_ = 0;
  bool stored_ = false;
  bool inChunk_ = false;
  bool needDictionaryReset_ = true;
  bool needProperties_ = true;
  bool needStateReset_ = true;
};

}  // namespace

std::unique_ptr<ByteSource> makeSizedSource(std::unique_ptr<ByteSource> inner, std::uint64_t size) {
  return std::make_unique<SizedSource>(std::move(inner), size);
}

std::unique_ptr<ByteSource> makeLzmaDecoder(std::unique_ptr<ByteSource> input,
                                            const std::vector<std::uint8_t>& properties,
                                            std::uint64_t outSize, const DecodeLimits& limits) {
  return std::make_unique<LzmaDecoder>(std::move(input), properties, outSize, limits);
}

std::unique_ptr<ByteSource> makeLzma2Decoder(std::unique_ptr<ByteSource> input,
                                             const std::vector<std::uint8_t>& properties,
                                             std::uint64_t outSize, const DecodeLimits& limits) {
  return std::make_unique<Lzma2Decoder>(std::move(input), properties, outSize, limits);
}

}  // namespace brennic::archive

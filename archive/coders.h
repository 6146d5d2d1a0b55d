#pragma once
// The decoders a 7z folder is built from. Each takes its input streams and
// yields its output as a ByteSource; the folder graph chains them.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "archive/byte_source.h"

namespace brennic::archive {

// Bounds on what a damaged or hostile archive can make the reader spend.
struct DecodeLimits {
  std::uint64_t maxDictionary = std::uint64_t{1536} << 20;  // largest dictionary the format has
  unsigned maxKeyCyclesPower = 24;                          // 2^24 hash rounds per key
  std::uint64_t maxHeaderSize = std::uint64_t{256} << 20;
};

// Emits exactly |size| bytes of |inner|; an earlier end is damage.
std::unique_ptr<ByteSource> makeSizedSource(std::unique_ptr<ByteSource> inner, std::uint64_t size);

std::unique_ptr<ByteSource> makeLzmaDecoder(std::unique_ptr<ByteSource> input,
                                            const std::vector<std::uint8_t>& properties,
                                            std::uint64_t outSize, const DecodeLimits& limits);
std::unique_ptr<ByteSource> makeLzma2Decoder(std::unique_ptr<ByteSource> input,
                                             const std::vector<std::uint8_t>& properties,
                                             std::uint64_t outSize, const DecodeLimits& limits);
std::unique_ptr<ByteSource> makeBcjX86Decoder(std::unique_ptr<ByteSource> input);
// Inputs in stream order: main, call, jump, range coder.
std::unique_ptr<ByteSource> makeBcj2Decoder(std::vector<std::unique_ptr<ByteSource>> inputs,
                                            std::uint64_t outSize);

// The x86 branch converter on a block; returns how many leading bytes are
// final. |position| is the stream offset of data[0]; |state| carries over.
std::size_t convertX86Branches(std::uint8_t* data, std::size_t size, std::uint32_t position,
                               std::uint32_t& state, bool encoding);

// The AES coder's properties: key stretching power, salt and IV.
struct AesProperties {
  unsigned cyclesPower = 0;
  std::vector<std::uint8_t> salt;
  std::array<std::uint8_t, 16> iv{};
};
AesProperties parseAesProperties(const std::vector<std::uint8_t>& properties);
// SHA-256 over (salt, UTF-16LE password, 64-bit round counter) for 2^power rounds.
std::array<std::uint8_t, 32> deriveAesKey(const AesProperties& properties,
                                          const std::u16string& password,
                                          const DecodeLimits& limits);
std::unique_ptr<ByteSource> makeAesDecoder(std::unique_ptr<ByteSource> input,
                                           const std::array<std::uint8_t, 32>& key,
                                           const std::array<std::uint8_t, 16>& iv);

}  // namespace brennic::archive

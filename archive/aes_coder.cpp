#include <algorithm>
#include <cstring>

#include "archive/archive_error.h"
#include "archive/coders.h"
#include "archive/crypto.h"

namespace brennic::archive {
namespace {

constexpr std::size_t kAesBufferSize = 1 << 16;  // a multiple of the block size

class AesDecoder final : public ByteSource {
 public:
  AesDecoder(std::unique_ptr<ByteSource> input, const std::array<std::uint8_t, 32>& key,
             const std::array<std::uint8_t, 16>& iv)
      : input_(std::move(input)),
        cipher_(createAes256CbcDecryptor(key, iv)),
        buffer_(kAesBufferSize) {}

  std::size_t read(std::uint8_t* out, std::size_t size) override {
    if (served_ == ready_) {
      // Whole blocks only; a packed stream that is not a multiple of 16 is damaged.
      std::memmove(buffer_.data(), buffer_.data() + ready_, filled_ - ready_);
      filled_ -= ready_;
      served_ = ready_ = 0;
      bool ended = false;
      while (filled_ < 16 && !ended) {
        const std::size_t n = input_->read(buffer_.data() + filled_, buffer_.size() - filled_);
        ended = n == 0;
        filled_ += n;
      }
      if (ended && filled_ % 16 != 0) throwDamaged("encrypted stream is not whole blocks");
      ready_ = filled_ - filled_ % 16;
      if (ready_ == 0) return 0;
      cipher_->decrypt(buffer_.data(), ready_);
    }
    const std::size_t n = std::min(size, ready_ - served_);
    std::memcpy(out, buffer_.data() + served_, n);
    served_ += n;
    return n;
  }

 private:
  std::unique_ptr<ByteSource> input_;
  std::unique_ptr<AesCbcDecryptor> cipher_;
  std::vector<std::uint8_t> buffer_;
  std::size_t filled_ = 0;
  std::size_t ready_ = 0;
  std::size_t served_ = 0;
};

}  // namespace

// Property layout: byte 0 holds the key stretching power in its low six bits,
// and flags for a salt (bit 7) and an IV (bit 6); when either is present,
// byte 1 holds their extra lengths (salt in the high nibble, IV in the low).
AesProperties parseAesProperties(const std::vector<std::uint8_t>& properties) {
  AesProperties result;
  if (properties.empty())
    throw ArchiveError(ArchiveErrorKind::kUnsupported, "AES properties missing");
  const std::uint8_t first = properties[0];
  result.cyclesPower = first & 0x3F;
  if ((first & 0xC0) == 0) {
    if (properties.size() != 1) throwDamaged("AES properties invalid");
    return result;
  }
  if (properties.size() < 2) throwDamaged("AES properties invalid");
  const std::size_t saltSize = ((first >> 7) & 1u) + (properties[1] >> 4);
  const std::size_t ivSize = ((first >> 6) & 1u) + (properties[1] & 0x0F);
  if (properties.size() != 2 + saltSize + ivSize || saltSize > 16 || ivSize > 16) {
    throwDamaged("AES properties invalid");
  }
  result.salt.assign(properties.begin() + 2,
                     properties.begin() + 2 + static_cast<std::ptrdiff_t>(saltSize));
  std::copy_n(properties.begin() + 2 + static_cast<std::ptrdiff_t>(saltSize), ivSize,
              result.iv.begin());
  return result;
}

std::array<std::uint8_t, 32> deriveAesKey(const AesProperties& properties,
                                          const std::u16string& password,
                                          const DecodeLimits& limits) {
  std::vector<std::uint8_t> unit(properties.salt);
  for (const char16_t c : password) {
    unit.push_back(static_cast<std::uint8_t>(c));
    unit.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  std::array<std::uint8_t, 32> key{};
  if (properties.cyclesPower == 0x3F) {
    // No stretching: salt and password are the key itself.
    std::copy_n(unit.begin(), std::min<std::size_t>(unit.size(), key.size()), key.begin());
    return key;
  }
  if (properties.cyclesPower > limits.maxKeyCyclesPower) {
    throw ArchiveError(ArchiveErrorKind::kUnsupported, "AES key stretching too strong");
  }
  const std::size_t unitSize = unit.size() + 8;
  const std::uint64_t rounds = std::uint64_t{1} << properties.cyclesPower;
  // Hash many rounds per call (one platform call per round would dominate);
  // only the round counters change between batches.
  const std::size_t batchRounds = std::max<std::size_t>(1, (1 << 16) / unitSize);
  std::vector<std::uint8_t> batch(batchRounds * unitSize);
  for (std::size_t k = 0; k < batchRounds; ++k) {
    std::copy(unit.begin(), unit.end(), batch.begin() + static_cast<std::ptrdiff_t>(k * unitSize));
  }
  auto sha = createSha256();
  for (std::uint64_t round = 0; round < rounds;) {
    std::size_t k = 0;
    for (; k < batchRounds && round < rounds; ++k, ++round) {
      std::uint8_t* counter = batch.data() + k * unitSize + unit.size();
      for (int i = 0; i < 8; ++i) counter[i] = static_cast<std::uint8_t>(round >> (8 * i));
    }
    sha->update(batch.data(), k * unitSize);
  }
  return sha->finish();
}

std::unique_ptr<ByteSource> makeAesDecoder(std::unique_ptr<ByteSource> input,
                                           const std::array<std::uint8_t, 32>& key,
                                           const std::array<std::uint8_t, 16>& iv) {
  return std::make_unique<AesDecoder>(std::move(input), key, iv);
}

}  // namespace brennic::archive

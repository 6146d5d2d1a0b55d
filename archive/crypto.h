#pragma once
// The two primitives the AES coder needs, from the platform: BCrypt on
// Windows, libcrypto elsewhere.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace brennic::archive {

class Sha256 {
 public:
  virtual ~Sha256() = default;
  virtual void update(const std::uint8_t* data, std::size_t size) = 0;
  virtual std::array<std::uint8_t, 32> finish() = 0;
};

// AES-256 in CBC mode without padding; the chaining value carries over
// between calls, so a stream can be decrypted block run by block run.
class AesCbcDecryptor {
 public:
  virtual ~AesCbcDecryptor() = default;
  // |size| is a multiple of 16; decrypts in place.
  virtual void decrypt(std::uint8_t* data, std::size_t size) = 0;
};

// Both throw ArchiveError(kGeneral) when the platform refuses.
std::unique_ptr<Sha256> createSha256();
std::unique_ptr<AesCbcDecryptor> createAes256CbcDecryptor(const std::array<std::uint8_t, 32>& key,
                                                          const std::array<std::uint8_t, 16>& iv);

}  // namespace brennic::archive

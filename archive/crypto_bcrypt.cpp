#include <windows.h>
// bcrypt.h needs the base types of windows.h first.
#include <bcrypt.h>

#include <vector>

#include "archive/archive_error.h"
#include "archive/crypto.h"

namespace brennic::archive {
namespace {

[[noreturn]] void cryptoFailure(const char* what) {
  throw ArchiveError(ArchiveErrorKind::kGeneral, what);
}

bool ok(NTSTATUS status) { return status >= 0; }

struct Provider {
  BCRYPT_ALG_HANDLE handle = nullptr;
  explicit Provider(const wchar_t* algorithm) {
    if (!ok(::BCryptOpenAlgorithmProvider(&handle, algorithm, nullptr, 0))) handle = nullptr;
  }
  ~Provider() {
    if (handle != nullptr) ::BCryptCloseAlgorithmProvider(handle, 0);
  }
  Provider(const Provider&) = delete;
  Provider& operator=(const Provider&) = delete;
};

class BcryptSha256 final : public Sha256 {
 public:
  BcryptSha256() : provider_(BCRYPT_SHA256_ALGORITHM) {
    if (provider_.handle == nullptr ||
        !ok(::BCryptCreateHash(provider_.handle, &hash_, nullptr, 0, nullptr, 0, 0))) {
      cryptoFailure("SHA-256 unavailable");
    }
  }
  ~BcryptSha256() override { ::BCryptDestroyHash(hash_); }
  BcryptSha256(const BcryptSha256&) = delete;
  BcryptSha256& operator=(const BcryptSha256&) = delete;

  void update(const std::uint8_t* data, std::size_t size) override {
    if (!ok(::BCryptHashData(hash_, const_cast<PUCHAR>(data), static_cast<ULONG>(size), 0))) {
      cryptoFailure("SHA-256 failed");
    }
  }
  std::array<std::uint8_t, 32> finish() override {
    std::array<std::uint8_t, 32> digest{};
    if (!ok(::BCryptFinishHash(hash_, digest.data(), 32, 0))) cryptoFailure("SHA-256 failed");
    return digest;
  }

 private:
  Provider provider_;
  BCRYPT_HASH_HANDLE hash_ = nullptr;
};

class BcryptAesCbc final : public AesCbcDecryptor {
 public:
  BcryptAesCbc(const std::array<std::uint8_t, 32>& key, const std::array<std::uint8_t, 16>& iv)
      : provider_(BCRYPT_AES_ALGORITHM), iv_(iv) {
    std::array<std::uint8_t, 32> keyBytes = key;
    if (provider_.handle == nullptr ||
        !ok(::BCryptSetProperty(
            provider_.handle, BCRYPT_CHAINING_MODE,
            reinterpret_cast<PUCHAR>(const_cast<wchar_t*>(BCRYPT_CHAIN_MODE_CBC)),
            sizeof(BCRYPT_CHAIN_MODE_CBC), 0)) ||
        !ok(::BCryptGenerateSymmetricKey(provider_.handle, &key_, nullptr, 0, keyBytes.data(), 32,
                                         0))) {
      cryptoFailure("AES unavailable");
    }
  }
  ~BcryptAesCbc() override { ::BCryptDestroyKey(key_); }
  BcryptAesCbc(const BcryptAesCbc&) = delete;
  BcryptAesCbc& operator=(const BcryptAesCbc&) = delete;

  void decrypt(std::uint8_t* data, std::size_t size) override {
    ULONG produced = 0;
    // BCrypt leaves the last cipher block in the IV buffer, which chains the next call.
    if (!ok(::BCryptDecrypt(key_, data, static_cast<ULONG>(size), nullptr, iv_.data(), 16, data,
                            static_cast<ULONG>(size), &produced, 0)) ||
        produced != size) {
      cryptoFailure("AES failed");
    }
  }

 private:
  Provider provider_;
  BCRYPT_KEY_HANDLE key_ = nullptr;
  std::array<std::uint8_t, 16> iv_;
};

}  // namespace

std::unique_ptr<Sha256> createSha256() { return std::make_unique<BcryptSha256>(); }

std::unique_ptr<AesCbcDecryptor> createAes256CbcDecryptor(const std::array<std::uint8_t, 32>& key,
                                                          const std::array<std::uint8_t, 16>& iv) {
  return std::make_unique<BcryptAesCbc>(key, iv);
}

}  // namespace brennic::archive

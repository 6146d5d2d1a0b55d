#include <openssl/evp.h>

#include <vector>

#include "archive/archive_error.h"
#include "archive/crypto.h"

namespace brennic::archive {
namespace {

[[noreturn]] void cryptoFailure(const char* what) {
  throw ArchiveError(ArchiveErrorKind::kGeneral, what);
}

class OpenSslSha256 final : public Sha256 {
 public:
  OpenSslSha256() : context_(EVP_MD_CTX_new()) {
    if (context_ == nullptr || EVP_DigestInit_ex(context_, EVP_sha256(), nullptr) != 1) {
      EVP_MD_CTX_free(context_);
      cryptoFailure("SHA-256 unavailable");
    }
  }
  ~OpenSslSha256() override { EVP_MD_CTX_free(context_); }
  OpenSslSha256(const OpenSslSha256&) = delete;
  OpenSslSha256& operator=(const OpenSslSha256&) = delete;

  void update(const std::uint8_t* data, std::size_t size) override {
    if (EVP_DigestUpdate(context_, data, size) != 1) cryptoFailure("SHA-256 failed");
  }
  std::array<std::uint8_t, 32> finish() override {
    std::array<std::uint8_t, 32> digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context_, digest.data(), &length) != 1) cryptoFailure("SHA-256 failed");
    return digest;
  }

 private:
  EVP_MD_CTX* context_;
};

class OpenSslAesCbc final : public AesCbcDecryptor {
 public:
  OpenSslAesCbc(const std::array<std::uint8_t, 32>& key, const std::array<std::uint8_t, 16>& iv)
      : context_(EVP_CIPHER_CTX_new()) {
    if (context_ == nullptr ||
        EVP_DecryptInit_ex(context_, EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1 ||
        EVP_CIPHER_CTX_set_padding(context_, 0) != 1) {
      EVP_CIPHER_CTX_free(context_);
      cryptoFailure("AES unavailable");
    }
  }
  ~OpenSslAesCbc() override { EVP_CIPHER_CTX_free(context_); }
  OpenSslAesCbc(const OpenSslAesCbc&) = delete;
  OpenSslAesCbc& operator=(const OpenSslAesCbc&) = delete;

  void decrypt(std::uint8_t* data, std::size_t size) override {
    scratch_.resize(size + 16);
    int produced = 0;
    if (EVP_DecryptUpdate(context_, scratch_.data(), &produced, data, static_cast<int>(size)) !=
            1 ||
        static_cast<std::size_t>(produced) != size) {
      cryptoFailure("AES failed");
    }
    std::copy(scratch_.begin(), scratch_.begin() + produced, data);
  }

 private:
  EVP_CIPHER_CTX* context_;
  std::vector<std::uint8_t> scratch_;
};

}  // namespace

std::unique_ptr<Sha256> createSha256() { return std::make_unique<OpenSslSha256>(); }

std::unique_ptr<AesCbcDecryptor> createAes256CbcDecryptor(const std::array<std::uint8_t, 32>& key,
                                                          const std::array<std::uint8_t, 16>& iv) {
  return std::make_unique<OpenSslAesCbc>(key, iv);
}

}  // namespace brennic::archive

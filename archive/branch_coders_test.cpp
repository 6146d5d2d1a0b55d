#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "archive/byte_source.h"
#include "archive/coders.h"

namespace brennic::archive {
namespace {

// Hands out a buffer in pieces of a fixed size, to move block edges around.
class PieceSource final : public ByteSource {
 public:
  PieceSource(std::vector<std::uint8_t> data, std::size_t piece)
      : data_(std::move(data)), piece_(piece) {}
  std::size_t read(std::uint8_t* out, std::size_t size) override {
    const std::size_t n = std::min({size, piece_, data_.size() - pos_});
    std::memcpy(out, data_.data() + pos_, n);
    pos_ += n;
    return n;
  }

 private:
  std::vector<std::uint8_t> data_;
  std::size_t piece_;
  std::size_t pos_ = 0;
};

// Code-like bytes: dense E8/E9 opcodes with near operands, across more than
// one filter block so the carried-over tail and state matter.
std::vector<std::uint8_t> codeLikeBytes(std::size_t size) {
  std::mt19937 random(7);
  std::vector<std::uint8_t> data(size);
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned r = random() % 16;
    data[i] = r == 0   ? 0xE8
              : r == 1 ? 0xE9
              : r < 4  ? 0x00
              : r < 6  ? 0xFF
                       : static_cast<std::uint8_t>(random());
  }
  return data;
}

TEST(BranchCodersTest, X86DecoderUndoesTheEncoderAcrossBlockEdges) {
  const std::vector<std::uint8_t> original = codeLikeBytes((1 << 20) * 2 + 12345);
  std::vector<std::uint8_t> encoded = original;
  std::uint32_t state = 0;
  const std::size_t done = convertX86Branches(encoded.data(), encoded.size(), 0, state, true);
  ASSERT_GE(done + 4, encoded.size());
  ASSERT_NE(encoded, original);

  for (const std::size_t piece : {std::size_t{1} << 20, std::size_t{4093}}) {
    auto decoder = makeBcjX86Decoder(std::make_unique<PieceSource>(encoded, piece));
    std::vector<std::uint8_t> decoded(original.size() + 10);
    EXPECT_EQ(readFully(*decoder, decoded.data(), decoded.size()), original.size());
    decoded.resize(original.size());
    EXPECT_EQ(decoded, original) << "piece " << piece;
  }
}

}  // namespace
}  // namespace brennic::archive

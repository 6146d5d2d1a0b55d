#include "archive/crc32.h"

#include <gtest/gtest.h>

#include <string>

namespace brennic::archive {
namespace {

TEST(Crc32Test, MatchesTheStandardCheckValueWholeAndInPieces) {
  const std::string data = "123456789";
  EXPECT_EQ(crc32(data.data(), data.size()), 0xCBF43926u);
  // Pieces of odd sizes cross the eight-byte main loop at every offset.
  const std::string longer(1000, 'x');
  const std::uint32_t whole = crc32(longer.data(), longer.size());
  for (std::size_t split = 0; split < 20; ++split) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(longer.data());
    const std::uint32_t first = crc32Update(0, bytes, split);
    EXPECT_EQ(crc32Update(first, bytes + split, longer.size() - split), whole) << split;
  }
}

}  // namespace
}  // namespace brennic::archive

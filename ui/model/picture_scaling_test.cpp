#include "ui/model/picture_scaling.h"

#include <gtest/gtest.h>

namespace brennic::ui {
namespace {

constexpr std::uint32_t gray(std::uint32_t level) {
  return 0xFF000000u | (level << 16) | (level << 8) | level;
}

std::uint32_t level(std::uint32_t pixel) { return pixel & 0xFFu; }

// Enlarged, a black and a white pixel blend into a ramp instead of being
// repeated side by side.
TEST(PictureScalingTest, EnlargingBlendsNeighbours) {
  const std::vector<std::uint32_t> scaled = scalePixels({gray(0), gray(255)}, 2, 1, 8, 1);
  ASSERT_EQ(scaled.size(), 8u);
  EXPECT_EQ(level(scaled.front()), 0u);
  EXPECT_EQ(level(scaled.back()), 255u);
  for (std::size_t i = 1; i < scaled.size(); ++i) EXPECT_GE(level(scaled[i]), level(scaled[i - 1]));
  EXPECT_GT(level(scaled[4]), 0u);
  EXPECT_LT(level(scaled[3]), 255u);
}

// Reduced, each target pixel is the mean of the pixels it covers.
TEST(PictureScalingTest, ReducingAverages) {
  const std::vector<std::uint32_t> checkers = {gray(0),   gray(200), gray(0),   gray(200),
                                               gray(200), gray(0),   gray(200), gray(0)};
  const std::vector<std::uint32_t> scaled = scalePixels(checkers, 4, 2, 2, 1);
  ASSERT_EQ(scaled.size(), 2u);
  for (std::uint32_t pixel : scaled) EXPECT_NEAR(static_cast<int>(level(pixel)), 100, 2);
}

TEST(PictureScalingTest, KeepsSizeAlphaAndRejectsEmpty) {
  const std::vector<std::uint32_t> picture = {gray(10), 0x80402010u, 0u, gray(250)};
  EXPECT_EQ(scalePixels(picture, 2, 2, 2, 2), picture);
  // Half-transparent premultiplied pixels never get a colour above alpha.
  for (std::uint32_t pixel : scalePixels({0x80808080u, 0u}, 2, 1, 7, 3)) {
    const std::uint32_t alpha = pixel >> 24;
    EXPECT_LE((pixel >> 16) & 0xFFu, alpha);
    EXPECT_LE(pixel & 0xFFu, alpha);
  }
  EXPECT_TRUE(scalePixels({}, 0, 0, 4, 4).empty());
  EXPECT_TRUE(scalePixels(picture, 2, 2, 0, 3).empty());
  EXPECT_TRUE(scalePixels(picture, 3, 2, 4, 4).empty());  // size does not match
}

}  // namespace
}  // namespace brennic::ui

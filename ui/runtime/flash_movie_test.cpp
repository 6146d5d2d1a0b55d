#include "ui/runtime/flash_movie.h"

#include <gtest/gtest.h>

#include <string>

namespace brennic::ui {
namespace {

// Packs a rectangle as a movie header stores it: 5 bits of field width,
// then four fields of that width.
std::string rectangle(unsigned width, std::initializer_list<std::uint32_t> fields) {
  std::string bits;
  for (int b = 4; b >= 0; --b) bits += ((width >> b) & 1u) ? '1' : '0';
  for (std::uint32_t field : fields) {
    for (int b = static_cast<int>(width) - 1; b >= 0; --b) bits += ((field >> b) & 1u) ? '1' : '0';
  }
  while (bits.size() % 8 != 0) bits += '0';
  std::string bytes;
  for (std::size_t i = 0; i < bits.size(); i += 8) {
    bytes += static_cast<char>(std::stoi(bits.substr(i, 8), nullptr, 2));
  }
  return bytes;
}

TEST(FlashMovieTest, FrameSizeInPixels) {
  // 550 x 400 pixels, the common stage.
  EXPECT_EQ(FlashFrameSize(rectangle(15, {0, 11000, 0, 8000})), (FlashMovieSize{550, 400}));
  // The largest field width.
  EXPECT_EQ(FlashFrameSize(rectangle(31, {0, 20 * 640, 0, 20 * 480})), (FlashMovieSize{640, 480}));
  // The bit before each field is read with it: an odd minimum adds to the size.
  EXPECT_EQ(FlashFrameSize(rectangle(15, {1, 11000, 0, 8000})),
            (FlashMovieSize{(11000 + (1 << 15)) / 20, 400}));
  EXPECT_EQ(FlashFrameSize(rectangle(15, {0, 11000, 0, 8000}).substr(0, 5)), std::nullopt);
  EXPECT_EQ(FlashFrameSize(""), std::nullopt);
  EXPECT_EQ(FlashFrameSize(std::string(1, '\0')), std::nullopt);
}

}  // namespace
}  // namespace brennic::ui

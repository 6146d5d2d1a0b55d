// The frame size a Flash movie declares in its header: after the 8 bytes of
// signature, version and length, a rectangle of a 5-bit field width n and
// four n-bit fields (most significant bit first), in twentieths of a pixel.
#pragma once

#include <optional>
#include <string_view>

namespace brennic::ui {

// The header bytes read at offset 8 of the movie file.
inline constexpr std::size_t kFlashRectangleOffset = 8;
inline constexpr std::size_t kFlashRectangleBytes = 17;

struct FlashMovieSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const FlashMovieSize&, const FlashMovieSize&) = default;
};

// The width and height a frame of the movie takes: the second and the fourth
// field, each read together with the bit before it (n + 1 bits), divided by
// 20. Nothing when `rectangle` holds fewer bits than the fields need (a
// compressed or truncated movie).
std::optional<FlashMovieSize> FlashFrameSize(std::string_view rectangle);

}  // namespace brennic::ui

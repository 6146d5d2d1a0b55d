#include "ui/runtime/flash_movie.h"

#include <cstdint>

namespace brennic::ui {
namespace {

constexpr int kTwipsPerPixel = 20;
constexpr unsigned kFieldWidthBits = 5;

// Reads `count` bits from bit `start` on, most significant bit first.
std::optional<std::uint64_t> bitsAt(std::string_view bytes, std::size_t start, unsigned count) {
  if (start + count > bytes.size() * 8) return std::nullopt;
  std::uint64_t value = 0;
  for (std::size_t bit = start; bit < start + count; ++bit) {
    const auto byte = static_cast<unsigned char>(bytes[bit / 8]);
    value = (value << 1) | ((byte >> (7 - bit % 8)) & 1u);
  }
  return value;
}

}  // namespace

std::optional<FlashMovieSize> FlashFrameSize(std::string_view rectangle) {
  const std::optional<std::uint64_t> width = bitsAt(rectangle, 0, kFieldWidthBits);
  if (!width || *width == 0) return std::nullopt;
  const auto n = static_cast<unsigned>(*width);
  const std::optional<std::uint64_t> xMax = bitsAt(rectangle, kFieldWidthBits + n - 1, n + 1);
  const std::optional<std::uint64_t> yMax = bitsAt(rectangle, kFieldWidthBits + 3 * n - 1, n + 1);
  if (!xMax || !yMax) return std::nullopt;
  return FlashMovieSize{static_cast<int>(*xMax / kTwipsPerPixel),
                        static_cast<int>(*yMax / kTwipsPerPixel)};
}

}  // namespace brennic::ui

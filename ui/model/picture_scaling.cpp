#include "ui/model/picture_scaling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace brennic::ui {
namespace {

// The source pixels one target pixel is made of, with their weights.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Taps> tapsFor(int source, int target) {
  const double scale = static_cast<double>(source) / target;
  const double radius = std::max(1.0, scale);
  std::vector<Taps> all(static_cast<std::size_t>(target));
  for (int i = 0; i < target; ++i) {
    const double center = (i + 0.5) * scale - 0.5;
    const int first = std::max(0, static_cast<int>(std::ceil(center - radius)));
    const int last = std::min(source - 1, static_cast<int>(std::floor(center + radius)));
    Taps& taps = all[static_cast<std::size_t>(i)];
    double sum = 0;
    for (int j = first; j <= last; ++j) {
      const double weight = std::max(0.0, 1.0 - std::abs(j - center) / radius);
      taps.weights.push_back(static_cast<float>(weight));
      sum += weight;
    }
    taps.first = first;
    if (sum <= 0) {
      // Only at the very edge of an enlarged picture: take the nearest pixel.
      taps.first = std::clamp(static_cast<int>(std::lround(center)), 0, source - 1);
      taps.weights.assign(1, 1.0F);
      continue;
    }
    for (float& weight : taps.weights) weight = static_cast<float>(weight / sum);
  }
  return all;
}

std::uint32_t channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

}  // namespace

std::vector<std::uint32_t> scalePixels(const std::vector<std::uint32_t>& pixels, int width,
                                       int height, int newWidth, int newHeight) {
  if (width <= 0 || height <= 0 || newWidth <= 0 || newHeight <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return {};
  }
  const std::vector<Taps> across = tapsFor(width, newWidth);
  const std::vector<Taps> down = tapsFor(height, newHeight);
  constexpr int kShifts[4] = {0, 8, 16, 24};
  // Rows first, into floats; then columns, rounded back into bytes.
  const auto rowWidth = static_cast<std::size_t>(newWidth);
  std::vector<float> rows(rowWidth * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* source = pixels.data() + static_cast<std::size_t>(y) * width;
    for (std::size_t x = 0; x < rowWidth; ++x) {
      float* out = &rows[(static_cast<std::size_t>(y) * rowWidth + x) * 4];
      const Taps& taps = across[x];
      for (std::size_t k = 0; k < taps.weights.size(); ++k) {
        const std::uint32_t pixel = source[static_cast<std::size_t>(taps.first) + k];
        for (int c = 0; c < 4; ++c) {
          out[c] += taps.weights[k] * static_cast<float>(channel(pixel, kShifts[c]));
        }
      }
    }
  }
  std::vector<std::uint32_t> result(rowWidth * static_cast<std::size_t>(newHeight));
  for (std::size_t y = 0; y < static_cast<std::size_t>(newHeight); ++y) {
    const Taps& taps = down[y];
    for (std::size_t x = 0; x < rowWidth; ++x) {
      float sum[4] = {};
      for (std::size_t k = 0; k < taps.weights.size(); ++k) {
        const float* in = &rows[((static_cast<std::size_t>(taps.first) + k) * rowWidth + x) * 4];
        for (int c = 0; c < 4; ++c) sum[c] += taps.weights[k] * in[c];
      }
      const auto byte = [](float value, std::uint32_t limit) {
        return std::min(limit,
                        static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0F, 255.0F))));
      };
      const std::uint32_t alpha = byte(sum[3], 255);
      // Premultiplied: no colour above its alpha, whatever the rounding did.
      result[y * rowWidth + x] = (alpha << 24) | (byte(sum[2], alpha) << 16) |
                                 (byte(sum[1], alpha) << 8) | byte(sum[0], alpha);
    }
  }
  return result;
}

}  // namespace brennic::ui

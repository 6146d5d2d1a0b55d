// Smooth resizing of the pictures dialogs draw: a tent filter that widens
// when shrinking, so an enlarged picture blends between its pixels and a
// reduced one averages them (the system's own scaler repeats pixels under
// some Windows implementations).
#pragma once

#include <cstdint>
#include <vector>

namespace brennic::ui {

// `pixels`: width x height 32-bit pixels, rows top-down, premultiplied
// alpha in the top byte. Returns newWidth x newHeight pixels in the same
// layout; an empty picture or size gives an empty result.
std::vector<std::uint32_t> scalePixels(const std::vector<std::uint32_t>& pixels, int width,
                                       int height, int newWidth, int newHeight);

}  // namespace brennic::ui

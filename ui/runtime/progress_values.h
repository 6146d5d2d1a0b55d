// The numbers a progress control shows for published progress: 64-bit
// positions that the controls, which count in 32 bits, take divided by 1024
// once the maximum reaches 2^31.
#pragma once

#include <cstdint>

#include "ui/runtime/dialog_surface.h"

namespace brennic::ui {

inline constexpr std::int64_t kProgressScaleLimit = std::int64_t{1} << 31;
inline constexpr std::int64_t kProgressScaleDivisor = 1024;

// Minimum, maximum and position, each divided by 1024 when the maximum is
// 2^31 or more.
ProgressValues ScaledProgress(std::int64_t minimum, std::int64_t maximum, std::int64_t position);

}  // namespace brennic::ui

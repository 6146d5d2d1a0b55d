#include "ui/runtime/progress_values.h"

namespace brennic::ui {

ProgressValues ScaledProgress(std::int64_t minimum, std::int64_t maximum, std::int64_t position) {
  if (maximum < kProgressScaleLimit) return {minimum, maximum, position};
  return {minimum / kProgressScaleDivisor, maximum / kProgressScaleDivisor,
          position / kProgressScaleDivisor};
}

}  // namespace brennic::ui

#include "engine/window_placement.h"

namespace brennic {

WindowRect centredOnScreen(ScreenSize screen, int width, int height) {
  return {(screen.width - width) / 2, (screen.height - height) / 2, width, height};
}

WindowRect preparingWindowRect(ScreenSize screen, const std::optional<WindowRect>& splash,
                               int width, int height) {
  if (!splash) return centredOnScreen(screen, width, height);
  WindowRect rect{splash->left + splash->width / 2 + 50, splash->top + splash->height + 25, width,
                  height};
  const int lowestTop = screen.height - height - 45;
  const int rightmostLeft = screen.width - width - 25;
  if (rect.top > lowestTop) rect.top = lowestTop;
  if (rect.left > rightmostLeft) rect.left = rightmostLeft;
  return rect;
}

}  // namespace brennic

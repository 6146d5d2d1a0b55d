#pragma once
// Where the splash and the preparing window go on the screen. Pure geometry,
// in screen pixels, so the rules are tested without windows.

#include <optional>

namespace brennic {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

struct WindowRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowRect&) const = default;
};

[[nodiscard]] WindowRect centredOnScreen(ScreenSize screen, int width, int height);

// Without a splash the preparing window is centred. With one it sits below
// and right of the splash's middle, but never closer than 45 pixels to the
// bottom and 25 pixels to the right edge of the screen.
[[nodiscard]] WindowRect preparingWindowRect(ScreenSize screen,
                                             const std::optional<WindowRect>& splash, int width,
                                             int height);

}  // namespace brennic

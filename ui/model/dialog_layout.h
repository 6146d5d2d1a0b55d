// Where a dialog's controls go: the designed rectangles scaled from the
// definition's dots per inch to the screen's, then the toolkit's alignment
// (Align: top, bottom, left, right and client bands) and anchoring (a
// control keeps its distance to the anchored edges of its parent when the
// parent's size differs from the designed one). Pure geometry in pixels, so
// the view only measures and moves windows.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace brennic::ui {

struct LayoutRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  friend bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

// A designed length or position at `dpi` when it was designed at
// `designDpi`, rounded to the nearest pixel (halves away from zero).
int scaleLength(int value, int dpi, int designDpi);
// Each edge scaled on its own, so neighbours that touched still touch.
LayoutRect scaleRect(const LayoutRect& designed, int dpi, int designDpi);

enum class Align { kNone, kTop, kBottom, kLeft, kRight, kClient };

struct Anchors {
  bool left = true;
  bool top = true;
  bool right = false;
  bool bottom = false;
  friend bool operator==(const Anchors&, const Anchors&) = default;
};

// "alTop" ... (any letter case); alNone and alCustom, and anything else, are kNone.
Align parseAlign(std::string_view text);
// A set text such as "[akLeft,akRight]".
Anchors parseAnchors(std::string_view text);

struct LayoutChild {
  LayoutRect rect;  // scaled designed rectangle in the parent's client coordinates
  Align align = Align::kNone;
  Anchors anchors;
  bool visible = true;  // hidden aligned controls take no band
};

// The rectangles of a parent's children. `alignArea` is the part of the
// parent's client area that aligned children fill (inside its borders);
// `widthDelta` and `heightDelta` are how much larger the parent is than its
// scaled design, which anchored children follow. Bands are taken in the
// toolkit's order: top, bottom, left, right, then client; controls of one
// alignment in the order of their designed position.
std::vector<LayoutRect> arrangeChildren(std::span<const LayoutChild> children,
                                        const LayoutRect& alignArea, int widthDelta,
                                        int heightDelta);

}  // namespace brennic::ui

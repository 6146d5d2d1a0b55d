// Pictures of the dialog view: stored graphics (bitmaps, icons, PNG, JPEG,
// GIF, metafiles) and picture files decoded into premultiplied 32-bit pixels
// through the system's imaging component, scaled smoothly to the size they
// are shown at, and drawn with their transparency.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/files/dialog_graphics.h"

namespace brennic::ui {

class Picture {
 public:
  Picture() = default;
  Picture(const Picture& other);
  Picture& operator=(const Picture& other);
  Picture(Picture&&) noexcept = default;
  Picture& operator=(Picture&&) noexcept = default;
  ~Picture();

  // Nothing when the bytes cannot be decoded. An icon file gives the image
  // nearest to `preferredSize` pixels (its largest one when 0).
  static std::optional<Picture> decode(GraphicFormat format, std::string_view fileBytes,
                                       int preferredSize = 0);
  static std::optional<Picture> decode(const StoredGraphic& graphic, int preferredSize = 0);
  // A picture file by its engine-text path.
  static std::optional<Picture> load(const std::string& file, int preferredSize = 0);
  // Premultiplied BGRA pixels, top row first.
  static Picture fromPixels(int width, int height, std::vector<std::uint32_t> pixels);

  bool empty() const { return width_ <= 0 || height_ <= 0; }
  int width() const { return width_; }
  int height() const { return height_; }

  // The colour (0x00BBGGRR) of the bottom-left pixel, which the toolkit's
  // transparent bitmaps and glyphs treat as their background.
  COLORREF bottomLeftColor() const;
  // Every opaque pixel of that colour becomes transparent.
  void makeTransparent(COLORREF color);
  // A part of the picture (the cells of a glyph strip).
  Picture part(int left, int top, int width, int height) const;
  // The picture in shades of grey, lighter, as disabled glyphs look.
  Picture grayed() const;

  // A top-down 32-bit DIB section of the picture at that size
  // (smoothly scaled, cached for the last size asked).
  HBITMAP bitmap(int width, int height) const;
  // Draws the picture into `target`, stretched to it, blending its alpha.
  void draw(HDC dc, const RECT& target) const;

 private:
  void dropCache() const;

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  mutable HBITMAP cached_ = nullptr;
  mutable int cachedWidth_ = 0;
  mutable int cachedHeight_ = 0;
};

}  // namespace brennic::ui

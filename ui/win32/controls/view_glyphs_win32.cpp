#include "ui/win32/controls/view_glyphs_win32.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "script/text_case.h"
#include "ui/files/dialog_graphics.h"

namespace brennic::ui {
namespace {

enum class Mark { kCheck, kDoubleCheck, kCross, kQuestion, kDoor, kArrow, kCircle };

struct KindLook {
  std::string_view kind;
  std::string_view caption;
  Mark mark;
  COLORREF color;
};

constexpr KindLook kKinds[] = {
    {"bkOK", "OK", Mark::kCheck, RGB(0, 128, 0)},
    {"bkCancel", "Cancel", Mark::kCross, RGB(192, 0, 0)},
    {"bkHelp", "&Help", Mark::kQuestion, RGB(0, 0, 160)},
    {"bkYes", "&Yes", Mark::kCheck, RGB(0, 128, 0)},
    {"bkNo", "&No", Mark::kCross, RGB(192, 0, 0)},
    {"bkClose", "&Close", Mark::kDoor, RGB(96, 64, 0)},
    {"bkAbort", "Abort", Mark::kCross, RGB(192, 0, 0)},
    {"bkRetry", "&Retry", Mark::kCircle, RGB(0, 128, 0)},
    {"bkIgnore", "&Ignore", Mark::kArrow, RGB(0, 96, 160)},
    {"bkAll", "&All", Mark::kDoubleCheck, RGB(0, 128, 0)},
};

const KindLook* lookOf(std::string_view kind) {
  for (const KindLook& look : kKinds) {
    if (equalsIgnoringAsciiCase(look.kind, kind)) return &look;
  }
  return nullptr;
}

// Kind glyphs are drawn large and scaled down smoothly to the size they are
// shown at, which gives their strokes soft edges at every scale.
constexpr int kDrawSize = 64;
constexpr int kShownSize = 16;

Picture drawMark(Mark mark, COLORREF color) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kDrawSize;
  info.bmiHeader.biHeight = -kDrawSize;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = ::CreateCompatibleDC(nullptr);
  HBITMAP canvas = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (canvas == nullptr) {
    ::DeleteDC(dc);
    return {};
  }
  HGDIOBJ oldBitmap = ::SelectObject(dc, canvas);
  // White canvas, drawn in black: the darkness becomes the glyph's alpha.
  const RECT all{0, 0, kDrawSize, kDrawSize};
  ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  HPEN pen = ::CreatePen(PS_SOLID, 9, RGB(0, 0, 0));
  HGDIOBJ oldPen = ::SelectObject(dc, pen);
  HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
  auto line = [&](int x1, int y1, int x2, int y2) {
    ::MoveToEx(dc, x1, y1, nullptr);
    ::LineTo(dc, x2, y2);
  };
  switch (mark) {
    case Mark::kCheck:
      line(10, 34, 26, 50);
      line(26, 50, 54, 14);
      break;
    case Mark::kDoubleCheck:
      line(4, 34, 16, 46);
      line(16, 46, 38, 16);
      line(24, 34, 36, 46);
      line(36, 46, 58, 16);
      break;
    case Mark::kCross:
      line(14, 14, 50, 50);
      line(50, 14, 14, 50);
      break;
    case Mark::kQuestion: {
      ::Arc(dc, 18, 6, 46, 34, 18, 20, 32, 34);
      line(32, 34, 32, 44);
      HBRUSH dot = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
      const RECT point{28, 50, 37, 59};
      ::FillRect(dc, &point, dot);
      break;
    }
    case Mark::kDoor:
      ::Rectangle(dc, 16, 6, 48, 58);
      line(38, 30, 38, 36);
      break;
    case Mark::kArrow:
      line(8, 32, 54, 32);
      line(36, 14, 54, 32);
      line(36, 50, 54, 32);
      break;
    case Mark::kCircle:
      ::Arc(dc, 10, 10, 54, 54, 54, 32, 32, 10);
      line(32, 10, 44, 2);
      line(32, 10, 44, 20);
      break;
  }
  ::SelectObject(dc, oldBrush);
  ::SelectObject(dc, oldPen);
  ::DeleteObject(pen);
  ::GdiFlush();
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kDrawSize) * kDrawSize);
  std::memcpy(pixels.data(), bits, pixels.size() * 4);
  ::SelectObject(dc, oldBitmap);
  ::DeleteObject(canvas);
  ::DeleteDC(dc);
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = 255 - (pixel & 0xFF);
    // Premultiplied colour.
    pixel = (alpha << 24) | ((GetRValue(color) * alpha / 255) << 16) |
            ((GetGValue(color) * alpha / 255) << 8) | (GetBValue(color) * alpha / 255);
  }
  return Picture::fromPixels(kDrawSize, kDrawSize, std::move(pixels));
}

}  // namespace

std::optional<ButtonGlyphs> buttonGlyphs(const DialogComponent& button) {
  const DialogValue* stored = button.storedValue("Glyph.Data");
  if (stored != nullptr && stored->kind() == DialogValueKind::kBinary) {
    const std::optional<StoredGraphic> graphic = decodeBitmapData(stored->bytes());
    std::optional<Picture> strip = graphic ? Picture::decode(*graphic) : std::nullopt;
    if (strip) {
      strip->makeTransparent(strip->bottomLeftColor());
      const int cells =
          static_cast<int>(std::clamp<std::int64_t>(button.integer("NumGlyphs"), 1, 4));
      const int width = strip->width() / cells;
      ButtonGlyphs glyphs;
      glyphs.up = strip->part(0, 0, width, strip->height());
      glyphs.disabled =
          cells > 1 ? strip->part(width, 0, width, strip->height()) : glyphs.up.grayed();
      glyphs.down = cells > 2 ? strip->part(2 * width, 0, width, strip->height()) : glyphs.up;
      glyphs.width = width;
      glyphs.height = strip->height();
      return glyphs;
    }
  }
  if (const KindLook* look = lookOf(button.text("Kind"))) {
    ButtonGlyphs glyphs;
    glyphs.up = drawMark(look->mark, look->color);
    glyphs.disabled = glyphs.up.grayed();
    glyphs.down = glyphs.up;
    glyphs.width = glyphs.height = kShownSize;
    return glyphs;
  }
  return std::nullopt;
}

std::optional<std::string_view> kindCaption(std::string_view kind) {
  if (const KindLook* look = lookOf(kind)) return look->caption;
  return std::nullopt;
}

}  // namespace brennic::ui

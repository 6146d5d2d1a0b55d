// The kinds Windows has no control for, drawn by the view: TImage (a stored
// picture, stretched, centred or kept in proportion), TShape, TBevel, TGauge
// (bar, pie, needle or text, with its percentage) and TRzFormShape (a picture
// whose transparent colour cuts the form's outline).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "script/text_case.h"
#include "ui/files/dialog_graphics.h"
#include "ui/win32/controls/paint_session_win32.h"
#include "ui/win32/view_kinds_win32.h"
#include "ui/win32/view_picture_win32.h"
#include "ui/win32/view_text_win32.h"
#include "ui/win32/view_window_class_win32.h"

namespace brennic::ui {
namespace {

int penStyleOf(std::string_view style) {
  constexpr std::pair<std::string_view, int> kStyles[] = {
      {"psDash", PS_DASH},       {"psDot", PS_DOT},
      {"psDashDot", PS_DASHDOT}, {"psDashDotDot", PS_DASHDOTDOT},
      {"psClear", PS_NULL},      {"psInsideFrame", PS_INSIDEFRAME},
  };
  for (const auto& [name, value] : kStyles) {
    if (equalsIgnoringAsciiCase(name, style)) return value;
  }
  return PS_SOLID;
}

// A brush of the toolkit's brush style; nullptr for bsClear.
HBRUSH makeBrush(std::string_view style, COLORREF color) {
  constexpr std::pair<std::string_view, int> kHatches[] = {
      {"bsHorizontal", HS_HORIZONTAL}, {"bsVertical", HS_VERTICAL}, {"bsFDiagonal", HS_FDIAGONAL},
      {"bsBDiagonal", HS_BDIAGONAL},   {"bsCross", HS_CROSS},       {"bsDiagCross", HS_DIAGCROSS},
  };
  if (equalsIgnoringAsciiCase(style, "bsClear")) return nullptr;
  for (const auto& [name, hatch] : kHatches) {
    if (equalsIgnoringAsciiCase(name, style)) return ::CreateHatchBrush(hatch, color);
  }
  return ::CreateSolidBrush(color);
}

std::optional<StoredGraphic> storedPicture(const DialogComponent& c) {
  const DialogValue* stored = c.storedValue("Picture.Data");
  if (stored == nullptr || stored->kind() != DialogValueKind::kBinary) return std::nullopt;
  return decodePictureData(stored->bytes());
}

class DrawnControl final : public ViewControl {
 public:
  using ViewControl::ViewControl;

  void create(HWND parent) override {
    const DialogComponent& c = component();
    const wchar_t* className = L"TImage";
    switch (kind()) {
      case ControlKind::kShape:
        className = L"TShape";
        break;
      case ControlKind::kBevel:
        className = L"TBevel";
        break;
      case ControlKind::kRzFormShape:
        className = L"TRzFormShape";
        break;
      default:
        break;
    }
    attach(createWindow(parent, viewWindowClass(className, CS_HREDRAW | CS_VREDRAW), "",
                        commonStyle()),
           false);
    if (kind() != ControlKind::kImage && kind() != ControlKind::kRzFormShape) return;
    const std::optional<StoredGraphic> graphic = storedPicture(c);
    if (!graphic) return;
    const LayoutRect designed = designedRect();
    picture_ = Picture::decode(*graphic, scaled(std::max(designed.width(), designed.height())));
    // A bitmap drawn transparently loses the colour of its bottom-left pixel.
    const bool cutOut = c.flag("Transparent") || kind() == ControlKind::kRzFormShape;
    if (picture_ && graphic->format == GraphicFormat::kBitmap && cutOut) {
      picture_->makeTransparent(picture_->bottomLeftColor());
    }
  }

  // Images, shapes and bevels show what lies under them where they draw
  // nothing, as the toolkit's drawn controls do.
  bool transparent() const override { return true; }

  std::optional<LayoutRect> autoSized(const LayoutRect& placed) const override {
    if (kind() != ControlKind::kImage || !picture_ || !component().flag("AutoSize")) {
      return std::nullopt;
    }
    return LayoutRect{placed.left, placed.top, placed.left + scaled(picture_->width()),
                      placed.top + scaled(picture_->height())};
  }

  void placed() override {
    if (kind() == ControlKind::kRzFormShape) shapeForm();
  }

  std::optional<LRESULT> message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT: {
        const PaintSession session(window);
        draw(session.dc(), session.client());
        return 0;
      }
      case WM_LBUTTONDOWN:
        pressed_ = true;
        return 0;
      case WM_LBUTTONUP:
      case WM_RBUTTONUP:
      case WM_MBUTTONUP: {
        POINT screen{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ::ClientToScreen(window, &screen);
        if (kind() == ControlKind::kShape) {
          ControlEvent event{name(), kind(), ControlEventKind::kMouseUp};
          event.x = screen.x;
          event.y = screen.y;
          view_.report(event);
        } else if (kind() == ControlKind::kImage && message == WM_LBUTTONUP && pressed_) {
          view_.report({name(), kind(), ControlEventKind::kClick});
        }
        pressed_ = false;
        return 0;
      }
      default:
        (void)wParam;
        return std::nullopt;
    }
  }

 private:
  void draw(HDC dc, const RECT& client) {
    switch (kind()) {
      case ControlKind::kShape:
        drawShape(dc, client);
        break;
      case ControlKind::kBevel:
        drawBevel(dc, client);
        break;
      default:
        drawPicture(dc, client);
        break;
    }
  }

  RECT pictureRect(const RECT& client) const {
    const DialogComponent& c = component();
    const int clientWidth = client.right;
    const int clientHeight = client.bottom;
    int width = scaled(picture_->width());
    int height = scaled(picture_->height());
    if (kind() == ControlKind::kRzFormShape) return client;
    const bool proportional = c.flag("Proportional");
    if (c.flag("Stretch") || (proportional && (width > clientWidth || height > clientHeight))) {
      if (proportional && width > 0 && height > 0) {
        const double aspect = static_cast<double>(width) / height;
        if (clientWidth / aspect <= clientHeight) {
          width = clientWidth;
          height = static_cast<int>(clientWidth / aspect);
        } else {
          height = clientHeight;
          width = static_cast<int>(clientHeight * aspect);
        }
      } else {
        width = clientWidth;
        height = clientHeight;
      }
    }
    RECT rect{0, 0, width, height};
    if (c.flag("Center"))
      ::OffsetRect(&rect, (clientWidth - width) / 2, (clientHeight - height) / 2);
    return rect;
  }

  void drawPicture(HDC dc, const RECT& client) {
    if (!picture_) return;
    picture_->draw(dc, pictureRect(client));
  }

  void drawShape(HDC dc, const RECT& client) {
    const DialogComponent& c = component();
    const int penWidth = static_cast<int>(std::max<std::int64_t>(c.integer("Pen.Width"), 0));
    const int pen = penWidth == 0 ? 0 : std::max(scaled(penWidth), 1);
    HPEN drawPen = ::CreatePen(penStyleOf(c.text("Pen.Style")), pen,
                               colorProperty(c, "Pen.Color", RGB(0, 0, 0)));
    HBRUSH fill =
        makeBrush(c.text("Brush.Style"), colorProperty(c, "Brush.Color", RGB(255, 255, 255)));
    HGDIOBJ oldPen = ::SelectObject(dc, pen == 0 ? ::GetStockObject(NULL_PEN) : drawPen);
    HGDIOBJ oldBrush = ::SelectObject(dc, fill != nullptr ? fill : ::GetStockObject(NULL_BRUSH));
    if (fill != nullptr) ::SetBkMode(dc, TRANSPARENT);
    int x = pen / 2;
    int y = x;
    int width = client.right - pen + 1;
    int height = client.bottom - pen + 1;
    if (pen == 0) {
      --width;
      --height;
    }
    const int side = std::min(width, height);
    const std::string shape = c.text("Shape");
    const bool square = equalsIgnoringAsciiCase(shape, "stSquare") ||
                        equalsIgnoringAsciiCase(shape, "stRoundSquare") ||
                        equalsIgnoringAsciiCase(shape, "stCircle");
    if (square) {
      x += (width - side) / 2;
      y += (height - side) / 2;
      width = height = side;
    }
    if (equalsIgnoringAsciiCase(shape, "stRoundRect") ||
        equalsIgnoringAsciiCase(shape, "stRoundSquare")) {
      ::RoundRect(dc, x, y, x + width, y + height, side / 4, side / 4);
    } else if (equalsIgnoringAsciiCase(shape, "stEllipse") ||
               equalsIgnoringAsciiCase(shape, "stCircle")) {
      ::Ellipse(dc, x, y, x + width, y + height);
    } else {
      ::Rectangle(dc, x, y, x + width, y + height);
    }
    ::SelectObject(dc, oldBrush);
    ::SelectObject(dc, oldPen);
    ::DeleteObject(drawPen);
    if (fill != nullptr) ::DeleteObject(fill);
  }

  void drawBevel(HDC dc, const RECT& client) {
    const DialogComponent& c = component();
    const bool lowered = !equalsIgnoringAsciiCase(c.text("Style"), "bsRaised");
    // Lines grow with the scale so they keep their weight.
    const int line = std::max(scaled(1), 1);
    HBRUSH shadow = ::GetSysColorBrush(COLOR_BTNSHADOW);
    HBRUSH light = ::GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    HBRUSH first = lowered ? shadow : light;
    HBRUSH second = lowered ? light : shadow;
    const int w = client.right;
    const int h = client.bottom;
    auto fill = [&](int left, int top, int right, int bottom, HBRUSH brush) {
      const RECT rect{left, top, right, bottom};
      ::FillRect(dc, &rect, brush);
    };
    // A box: the first colour top and left, the second bottom and right.
    auto box = [&](int left, int top, int right, int bottom, HBRUSH topLeft, HBRUSH bottomRight) {
      fill(left, top, right, top + line, topLeft);
      fill(left, top, left + line, bottom, topLeft);
      fill(left, bottom - line, right, bottom, bottomRight);
      fill(right - line, top, right, bottom, bottomRight);
    };
    const std::string shape = c.text("Shape");
    if (equalsIgnoringAsciiCase(shape, "bsFrame")) {
      box(line, line, w, h, second, second);
      box(0, 0, w - line, h - line, first, first);
    } else if (equalsIgnoringAsciiCase(shape, "bsTopLine")) {
      fill(0, 0, w, line, first);
      fill(0, line, w, 2 * line, second);
    } else if (equalsIgnoringAsciiCase(shape, "bsBottomLine")) {
      fill(0, h - 2 * line, w, h - line, first);
      fill(0, h - line, w, h, second);
    } else if (equalsIgnoringAsciiCase(shape, "bsLeftLine")) {
      fill(0, 0, line, h, first);
      fill(line, 0, 2 * line, h, second);
    } else if (equalsIgnoringAsciiCase(shape, "bsRightLine")) {
      fill(w - 2 * line, 0, w - line, h, first);
      fill(w - line, 0, w, h, second);
    } else if (!equalsIgnoringAsciiCase(shape, "bsSpacer")) {
      box(0, 0, w, h, first, second);
    }
  }

  // The form keeps the parts of the picture that are not transparent.
  void shapeForm() {
    if (!picture_) return;
    RECT rect;
    ::GetWindowRect(window(), &rect);
    RECT form;
    ::GetWindowRect(view_.formWindow(), &form);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    HBITMAP bitmap = picture_->bitmap(width, height);
    DIBSECTION section{};
    if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof section, &section) == 0) return;
    const auto* pixels = static_cast<const std::uint32_t*>(section.dsBm.bmBits);
    std::vector<RECT> runs;
    for (int y = 0; y < height; ++y) {
      int x = 0;
      while (x < width) {
        while (x < width && (pixels[y * width + x] >> 24) < 128) ++x;
        const int start = x;
        while (x < width && (pixels[y * width + x] >> 24) >= 128) ++x;
        if (x > start) {
          const int left = rect.left - form.left;
          const int top = rect.top - form.top;
          runs.push_back({left + start, top + y, left + x, top + y + 1});
        }
      }
    }
    std::vector<char> data(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
    auto* region = reinterpret_cast<RGNDATA*>(data.data());
    region->rdh = {sizeof(RGNDATAHEADER),
                   RDH_RECTANGLES,
                   static_cast<DWORD>(runs.size()),
                   static_cast<DWORD>(runs.size() * sizeof(RECT)),
                   {0, 0, 0, 0}};
    std::copy(runs.begin(), runs.end(), reinterpret_cast<RECT*>(region->Buffer));
    HRGN shape = ::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), region);
    if (shape != nullptr) view_.setFormRegion(shape);
  }

  std::optional<Picture> picture_;
  bool pressed_ = false;
};

class GaugeControl final : public ViewControl, public RangeControl {
 public:
  using ViewControl::ViewControl;

  void create(HWND parent) override {
    const DialogComponent& c = component();
    attach(createWindow(parent, viewWindowClass(L"TGauge", CS_HREDRAW | CS_VREDRAW), "",
                        commonStyle()),
           false);
    minimum_ = c.integer("MinValue");
    maximum_ = c.integer("MaxValue");
    progress_ = c.integer("Progress");
  }

  std::int64_t minimum() const override { return minimum_; }
  std::int64_t maximum() const override { return maximum_; }
  std::int64_t position() const override { return progress_; }
  void setRange(std::int64_t minimum, std::int64_t maximum) override {
    minimum_ = minimum;
    maximum_ = maximum;
    ::InvalidateRect(window(), nullptr, FALSE);
  }
  void setPosition(std::int64_t position) override {
    progress_ = position;
    ::InvalidateRect(window(), nullptr, FALSE);
  }

  std::optional<LRESULT> message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    (void)lParam;
    switch (message) {
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT: {
        const PaintSession session(window);
        drawGauge(session.dc(), session.client());
        return 0;
      }
      case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        return 0;
      case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
      default:
        return std::nullopt;
    }
  }

 private:
  int percent() const {
    if (maximum_ <= minimum_) return 0;
    const std::int64_t done = std::clamp(progress_, minimum_, maximum_) - minimum_;
    return static_cast<int>(done * 100 / (maximum_ - minimum_));
  }

  void drawGauge(HDC dc, const RECT& client) {
    const DialogComponent& c = component();
    const COLORREF fore = colorProperty(c, "ForeColor", RGB(0, 0, 0));
    const COLORREF back = colorProperty(c, "BackColor", RGB(255, 255, 255));
    RECT area = client;
    ::FillRect(dc, &area, view_.styles().brush(backColor()));
    const std::string gaugeKind = c.text("Kind");
    const bool pie = equalsIgnoringAsciiCase(gaugeKind, "gkPie");
    const bool needle = equalsIgnoringAsciiCase(gaugeKind, "gkNeedle");
    const bool vertical = equalsIgnoringAsciiCase(gaugeKind, "gkVerticalBar");
    const bool textOnly = equalsIgnoringAsciiCase(gaugeKind, "gkText");
    const int line = std::max(scaled(1), 1);
    if (equalsIgnoringAsciiCase(c.text("BorderStyle"), "bsSingle") && !pie && !needle) {
      ::FrameRect(dc, &area, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
      if (line > 1) {
        RECT inner = area;
        ::InflateRect(&inner, -1, -1);
        ::FrameRect(dc, &inner, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
      }
      ::InflateRect(&area, -line, -line);
    }
    const int done = percent();
    RECT filled = area;
    if (pie || needle) {
      drawDial(dc, area, pie, done, fore, back, line);
    } else if (!textOnly) {
      ::FillRect(dc, &area, view_.styles().brush(back));
      if (vertical) {
        filled.top = area.bottom - (area.bottom - area.top) * done / 100;
      } else {
        filled.right = area.left + (area.right - area.left) * done / 100;
      }
      ::FillRect(dc, &filled, view_.styles().brush(fore));
    } else {
      ::FillRect(dc, &area, view_.styles().brush(back));
      filled = RECT{0, 0, 0, 0};
    }
    if (!c.flag("ShowText")) return;
    const std::wstring text = std::to_wstring(done) + L"%";
    HGDIOBJ old = ::SelectObject(dc, font_ != nullptr ? font_ : font());
    ::SetBkMode(dc, TRANSPARENT);
    const UINT flags = DT_SINGLELINE | DT_CENTER | DT_VCENTER;
    RECT textArea = area;
    // Over the filled part the text takes the empty part's colour, so it
    // stays readable where the bar passes under it.
    const int saved = ::SaveDC(dc);
    ::ExcludeClipRect(dc, filled.left, filled.top, filled.right, filled.bottom);
    ::SetTextColor(dc, pie || needle || textOnly ? textColor() : fore);
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textArea, flags);
    ::RestoreDC(dc, saved);
    if (!pie && !needle && !textOnly) {
      const int inside = ::SaveDC(dc);
      ::IntersectClipRect(dc, filled.left, filled.top, filled.right, filled.bottom);
      ::SetTextColor(dc, back);
      ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textArea, flags);
      ::RestoreDC(dc, inside);
    }
    ::SelectObject(dc, old);
  }

  void drawDial(HDC dc, const RECT& area, bool pie, int done, COLORREF fore, COLORREF back,
                int line) {
    HPEN outline = ::CreatePen(PS_SOLID, line, RGB(0, 0, 0));
    HGDIOBJ oldPen = ::SelectObject(dc, outline);
    HBRUSH backBrush = ::CreateSolidBrush(back);
    HBRUSH foreBrush = ::CreateSolidBrush(fore);
    HGDIOBJ oldBrush = ::SelectObject(dc, backBrush);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const double cx = area.left + width / 2.0;
    if (pie) {
      ::Ellipse(dc, area.left, area.top, area.right, area.bottom);
      if (done > 0) {
        const double cy = area.top + height / 2.0;
        // Clockwise from twelve o'clock.
        const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * done / 100.0;
        ::SelectObject(dc, foreBrush);
        if (done >= 100) {
          ::Ellipse(dc, area.left, area.top, area.right, area.bottom);
        } else {
          ::Pie(dc, area.left, area.top, area.right, area.bottom,
                static_cast<int>(cx + width * std::cos(angle)),
                static_cast<int>(cy - height * std::sin(angle)), static_cast<int>(cx), area.top);
        }
      }
    } else {
      // A half dial over the bottom edge, the needle from its middle.
      ::Pie(dc, area.left, area.top, area.right, area.bottom + height, area.right, area.bottom,
            area.left, area.bottom);
      const double angle = std::numbers::pi * (1.0 - done / 100.0);
      HPEN needlePen = ::CreatePen(PS_SOLID, std::max(2 * line, 1), fore);
      ::SelectObject(dc, needlePen);
      ::MoveToEx(dc, static_cast<int>(cx), area.bottom, nullptr);
      ::LineTo(dc, static_cast<int>(cx + (width / 2.0 - line) * std::cos(angle)),
               static_cast<int>(area.bottom - (height - line) * std::sin(angle)));
      ::SelectObject(dc, outline);
      ::DeleteObject(needlePen);
    }
    ::SelectObject(dc, oldBrush);
    ::SelectObject(dc, oldPen);
    ::DeleteObject(outline);
    ::DeleteObject(backBrush);
    ::DeleteObject(foreBrush);
  }

  HFONT font_ = nullptr;
  std::int64_t minimum_ = 0;
  std::int64_t maximum_ = 100;
  std::int64_t progress_ = 0;
};

}  // namespace

std::unique_ptr<ViewControl> makeDrawnControl(ViewContext& view, std::size_t index) {
  if (view.model().components()[index].kind() == ControlKind::kGauge) {
    return std::make_unique<GaugeControl>(view, index);
  }
  return std::make_unique<DrawnControl>(view, index);
}

}  // namespace brennic::ui

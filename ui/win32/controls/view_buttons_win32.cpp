// Push buttons: TButton is the system's button; TBitBtn and TSpeedButton
// are owner-drawn buttons with a glyph beside their caption (a speed button
// takes no focus, may be flat and may stay down in a group); TRzBmpButton
// shows its up, down, hot and disabled bitmaps.
#include <vsstyle.h>

#include <algorithm>

#include "script/text_case.h"
#include "ui/files/dialog_graphics.h"
#include "ui/win32/controls/view_glyphs_win32.h"
#include "ui/win32/view_kinds_win32.h"
#include "ui/win32/view_system_win32.h"
#include "ui/win32/view_text_win32.h"
#include "ui/win32/view_window_class_win32.h"

namespace brennic::ui {
namespace {

std::optional<Picture> storedBitmap(const DialogComponent& c, std::string_view property) {
  const DialogValue* stored = c.storedValue(property);
  if (stored == nullptr || stored->kind() != DialogValueKind::kBinary) return std::nullopt;
  const std::optional<StoredGraphic> graphic = decodeBitmapData(stored->bytes());
  return graphic ? Picture::decode(*graphic) : std::nullopt;
}

class PushButton final : public ViewControl, public TextControl {
 public:
  using ViewControl::ViewControl;

  ~PushButton() override {
    if (theme_ != nullptr && themes() != nullptr) themes()->close(theme_);
  }

  void create(HWND parent) override {
    const DialogComponent& c = component();
    std::string caption = c.text("Caption");
    if (kind() == ControlKind::kBitBtn && c.storedValue("Caption") == nullptr) {
      if (const std::optional<std::string_view> standard = kindCaption(c.text("Kind"))) {
        caption = std::string(*standard);
      }
    }
    DWORD style = commonStyle();
    if (kind() == ControlKind::kButton) {
      style |= c.flag("Default") ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
      if (c.flag("WordWrap")) style |= BS_MULTILINE;
      attach(createWindow(parent, L"Button", caption, style), false);
      return;
    }
    attach(createWindow(parent, L"Button", caption, style | BS_OWNERDRAW), true);
    if (kind() == ControlKind::kRzBmpButton) {
      up_ = storedBitmap(c, "Bitmaps.Up.Data");
      down_ = storedBitmap(c, "Bitmaps.Down.Data");
      hot_ = storedBitmap(c, "Bitmaps.Hot.Data");
      disabled_ = storedBitmap(c, "Bitmaps.Disabled.Data");
    } else {
      glyphs_ = buttonGlyphs(c);
    }
    stayDown_ =
        kind() == ControlKind::kSpeedButton && c.flag("Down") && c.integer("GroupIndex") != 0;
    if (themes() != nullptr) theme_ = themes()->open(window(), L"BUTTON");
  }

  std::string text() const override { return windowText(window()); }
  void setText(std::string_view text) override {
    QuietChange quiet(view_);
    setWindowText(window(), text);
    repaint();
  }

  void command(WORD code, HWND from) override {
    (void)from;
    if (code != BN_CLICKED && code != BN_DOUBLECLICKED) return;
    if (kind() == ControlKind::kSpeedButton) toggleInGroup();
    view_.report({name(), kind(), ControlEventKind::kClick});
  }

  bool drawItem(const DRAWITEMSTRUCT& item) override {
    const bool pressed = (item.itemState & ODS_SELECTED) != 0 || stayDown_;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    HDC dc = item.hDC;
    RECT rect = item.rcItem;
    if (kind() == ControlKind::kRzBmpButton && up_) {
      const Picture* picture = &*up_;
      if (disabled && disabled_) picture = &*disabled_;
      if (pressed && down_) picture = &*down_;
      if (hot_ && hovering_ && !pressed && !disabled) picture = &*hot_;
      ::FillRect(dc, &rect, view_.styles().brush(backColor()));
      picture->draw(dc, rect);
    } else {
      drawFace(dc, rect, pressed, disabled, focused);
    }
    drawContent(dc, rect, pressed, disabled);
    if (focused && (item.itemState & ODS_NOFOCUSRECT) == 0) {
      RECT focus = rect;
      const int inset = scaled(4);
      ::InflateRect(&focus, -inset, -inset);
      ::DrawFocusRect(dc, &focus);
    }
    return true;
  }

  std::optional<LRESULT> message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_MOUSEMOVE:
        if (!hovering_) {
          hovering_ = true;
          TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
          ::TrackMouseEvent(&track);
          ::InvalidateRect(window, nullptr, FALSE);
        }
        return std::nullopt;
      case WM_MOUSELEAVE:
        hovering_ = false;
        ::InvalidateRect(window, nullptr, FALSE);
        return std::nullopt;
      case WM_THEMECHANGED:
        if (themes() != nullptr) {
          if (theme_ != nullptr) themes()->close(theme_);
          theme_ = themes()->open(window, L"BUTTON");
        }
        return std::nullopt;
      case WM_GETDLGCODE:
        // Enter goes to a focused button as it does to the system's buttons.
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      default:
        (void)wParam;
        (void)lParam;
        return std::nullopt;
    }
  }

 private:
  void drawFace(HDC dc, RECT& rect, bool pressed, bool disabled, bool focused) {
    const bool flat = kind() == ControlKind::kSpeedButton && component().flag("Flat");
    ::FillRect(dc, &rect, view_.styles().brush(backColor()));
    if (flat && !pressed && !hovering_) return;
    if (theme_ != nullptr) {
      const int state = disabled    ? PBS_DISABLED
                        : pressed   ? PBS_PRESSED
                        : hovering_ ? PBS_HOT
                        : focused   ? PBS_DEFAULTED
                                    : PBS_NORMAL;
      themes()->drawBackground(theme_, dc, BP_PUSHBUTTON, state, &rect, nullptr);
      return;
    }
    if (flat) {
      ::DrawEdge(dc, &rect, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
      return;
    }
    RECT face = rect;
    if (focused && kind() == ControlKind::kBitBtn) {
      ::FrameRect(dc, &face, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
      ::InflateRect(&face, -1, -1);
    }
    ::DrawFrameControl(
        dc, &face, DFC_BUTTON,
        DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED | DFCS_FLAT : 0) | (disabled ? DFCS_INACTIVE : 0));
  }

  // The glyph and the caption, laid out as the Layout, Margin and Spacing
  // properties say: together in the middle, or at a margin from the edge.
  void drawContent(HDC dc, const RECT& rect, bool pressed, bool disabled) {
    const DialogComponent& c = component();
    const std::wstring caption = widen(windowText(window()));
    HGDIOBJ oldFont = ::SelectObject(dc, font());
    RECT textSize{0, 0, 0, 0};
    if (!caption.empty()) {
      ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &textSize,
                  DT_CALCRECT | DT_SINGLELINE);
    }
    const bool hasGlyph = glyphs_.has_value();
    const int glyphWidth = hasGlyph ? scaled(glyphs_->width) : 0;
    const int glyphHeight = hasGlyph ? scaled(glyphs_->height) : 0;
    const int spacing =
        hasGlyph && !caption.empty()
            ? scaled(static_cast<int>(std::max<std::int64_t>(c.integer("Spacing"), 0)))
            : 0;
    const std::string layout = c.text("Layout");
    const bool vertical = equalsIgnoringAsciiCase(layout, "blGlyphTop") ||
                          equalsIgnoringAsciiCase(layout, "blGlyphBottom");
    const bool glyphFirst = !equalsIgnoringAsciiCase(layout, "blGlyphRight") &&
                            !equalsIgnoringAsciiCase(layout, "blGlyphBottom");
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int textWidth = textSize.right;
    const int textHeight = textSize.bottom;
    const int total =
        vertical ? glyphHeight + spacing + textHeight : glyphWidth + spacing + textWidth;
    const std::int64_t margin = c.integer("Margin");
    int start =
        margin < 0 ? ((vertical ? height : width) - total) / 2 : scaled(static_cast<int>(margin));
    if (margin >= 0 && !glyphFirst) start = (vertical ? height : width) - start - total;
    const int shift = pressed ? 1 : 0;
    POINT glyph{};
    RECT text{};
    if (vertical) {
      const int glyphTop = glyphFirst ? start : start + textHeight + spacing;
      const int textTop = glyphFirst ? start + glyphHeight + spacing : start;
      glyph = {rect.left + (width - glyphWidth) / 2, rect.top + glyphTop};
      text = {rect.left, rect.top + textTop, rect.right, rect.top + textTop + textHeight};
    } else {
      const int glyphLeft = glyphFirst ? start : start + textWidth + spacing;
      const int textLeft = glyphFirst ? start + glyphWidth + spacing : start;
      glyph = {rect.left + glyphLeft, rect.top + (height - glyphHeight) / 2};
      text = {rect.left + textLeft, rect.top, rect.left + textLeft + textWidth, rect.bottom};
    }
    ::OffsetRect(&text, shift, shift);
    if (hasGlyph) {
      const Picture& picture = disabled ? glyphs_->disabled : pressed ? glyphs_->down : glyphs_->up;
      const RECT target{glyph.x + shift, glyph.y + shift, glyph.x + shift + glyphWidth,
                        glyph.y + shift + glyphHeight};
      picture.draw(dc, target);
    }
    if (!caption.empty()) {
      ::SetBkMode(dc, TRANSPARENT);
      // The rectangle is the measured text: glyphs that overhang it stay whole.
      const UINT flags = DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | (vertical ? DT_CENTER : DT_LEFT);
      if (disabled) {
        RECT engraved = text;
        ::OffsetRect(&engraved, 1, 1);
        ::SetTextColor(dc, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &engraved, flags);
        ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
      } else {
        ::SetTextColor(dc, textColor());
      }
      ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, flags);
    }
    ::SelectObject(dc, oldFont);
  }

  // A speed button of a group stays down until another of its group goes
  // down (or, when all may be up, until it is clicked again).
  void toggleInGroup() {
    const DialogComponent& c = component();
    const std::int64_t group = c.integer("GroupIndex");
    if (group == 0) return;
    if (stayDown_) {
      if (c.flag("AllowAllUp")) stayDown_ = false;
    } else {
      stayDown_ = true;
      for (std::size_t i = 0; i < view_.model().components().size(); ++i) {
        const DialogComponent& other = view_.model().components()[i];
        auto* button = dynamic_cast<PushButton*>(view_.controlAt(i));
        if (button != nullptr && button != this && other.kind() == ControlKind::kSpeedButton &&
            other.parent() == c.parent() && other.integer("GroupIndex") == group) {
          button->stayDown_ = false;
          ::InvalidateRect(button->window(), nullptr, FALSE);
        }
      }
    }
    ::InvalidateRect(window(), nullptr, FALSE);
  }

  std::optional<ButtonGlyphs> glyphs_;
  std::optional<Picture> up_;
  std::optional<Picture> down_;
  std::optional<Picture> hot_;
  std::optional<Picture> disabled_;
  HTHEME theme_ = nullptr;
  bool hovering_ = false;
  bool stayDown_ = false;
};

}  // namespace

std::unique_ptr<ViewControl> makePushButton(ViewContext& view, std::size_t index) {
  return std::make_unique<PushButton>(view, index);
}

}  // namespace brennic::ui

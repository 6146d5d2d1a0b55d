// TLabel, drawn by the view (the toolkit's label has no window of its own,
// so it may be transparent, centred vertically and greyed when disabled),
// and TStaticText, the system's static control.
#include "script/text_case.h"
#include "ui/win32/controls/paint_session_win32.h"
#include "ui/win32/view_kinds_win32.h"
#include "ui/win32/view_text_win32.h"
#include "ui/win32/view_window_class_win32.h"

namespace brennic::ui {
namespace {

class TextLabel final : public ViewControl, public TextControl {
 public:
  using ViewControl::ViewControl;

  void create(HWND parent) override {
    const DialogComponent& c = component();
    const bool drawn = kind() == ControlKind::kLabel;
    DWORD style = commonStyle();
    if (drawn) {
      attach(createWindow(parent, viewWindowClass(L"TLabel"), c.text("Caption"), style), false);
      return;
    }
    const std::string alignment = c.text("Alignment");
    style |= equalsIgnoringAsciiCase(alignment, "taCenter")         ? SS_CENTER
             : equalsIgnoringAsciiCase(alignment, "taRightJustify") ? SS_RIGHT
                                                                    : SS_LEFT;
    if (!c.flag("ShowAccelChar")) style |= SS_NOPREFIX;
    const std::string border = c.text("BorderStyle");
    if (equalsIgnoringAsciiCase(border, "sbsSunken")) style |= SS_SUNKEN;
    if (equalsIgnoringAsciiCase(border, "sbsSingle")) style |= WS_BORDER;
    attach(createWindow(parent, L"Static", c.text("Caption"), style | SS_NOTIFY), false);
  }

  bool transparent() const override { return component().flag("Transparent"); }

  std::optional<LayoutRect> autoSized(const LayoutRect& placed) const override {
    if (!component().flag("AutoSize")) return std::nullopt;
    const bool wrap = kind() == ControlKind::kLabel && component().flag("WordWrap");
    RECT measured{0, 0, wrap ? placed.width() : 0, 0};
    std::wstring caption = widen(windowText(window()));
    if (caption.empty()) caption = L" ";
    HDC dc = ::GetDC(window());
    HGDIOBJ old = ::SelectObject(dc, font());
    ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured,
                textFlags() | DT_CALCRECT);
    ::SelectObject(dc, old);
    ::ReleaseDC(window(), dc);
    // The static control's border takes room around the text.
    RECT frame{0, 0, measured.right, measured.bottom};
    ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongW(window(), GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongW(window(), GWL_EXSTYLE)));
    const int width = wrap ? placed.width() : frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    LayoutRect sized{placed.left, placed.top, placed.left + width, placed.top + height};
    const std::string alignment = component().text("Alignment");
    if (!wrap && equalsIgnoringAsciiCase(alignment, "taRightJustify")) {
      sized.left = placed.right - width;
      sized.right = placed.right;
    } else if (!wrap && equalsIgnoringAsciiCase(alignment, "taCenter")) {
      sized.left = placed.left + (placed.width() - width) / 2;
      sized.right = sized.left + width;
    }
    return sized;
  }

  std::string text() const override { return windowText(window()); }

  void setText(std::string_view text) override {
    QuietChange quiet(view_);
    if (transparent()) repaint();
    setWindowText(window(), text);
    if (component().flag("AutoSize")) resizeToText();
    repaint();
  }

  std::optional<LRESULT> message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    if (kind() != ControlKind::kLabel) return std::nullopt;
    switch (message) {
      case WM_PAINT:
        paint(window);
        return 0;
      case WM_ERASEBKGND:
        return 1;
      case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0) ::InvalidateRect(window, nullptr, TRUE);
        return 0;
      case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
      case WM_GETDLGCODE:
        return DLGC_STATIC;
      case WM_ENABLE:
        repaint();
        return 0;
      case WM_LBUTTONDOWN:
        pressed_ = true;
        return 0;
      case WM_LBUTTONUP:
        if (pressed_) {
          pressed_ = false;
          view_.report({name(), kind(), ControlEventKind::kClick});
        }
        return 0;
      default:
        return std::nullopt;
    }
  }

  void command(WORD code, HWND from) override {
    (void)from;
    if (code == STN_CLICKED) view_.report({name(), kind(), ControlEventKind::kClick});
  }

 private:
  UINT textFlags() const {
    const DialogComponent& c = component();
    UINT flags = DT_EXPANDTABS;
    if (kind() == ControlKind::kLabel && c.flag("WordWrap")) flags |= DT_WORDBREAK;
    if (!c.flag("ShowAccelChar")) flags |= DT_NOPREFIX;
    const std::string alignment = c.text("Alignment");
    if (equalsIgnoringAsciiCase(alignment, "taCenter")) flags |= DT_CENTER;
    if (equalsIgnoringAsciiCase(alignment, "taRightJustify")) flags |= DT_RIGHT;
    return flags;
  }

  void resizeToText() {
    RECT rect;
    ::GetWindowRect(window(), &rect);
    ::MapWindowPoints(nullptr, ::GetParent(window()), reinterpret_cast<POINT*>(&rect), 2);
    if (const std::optional<LayoutRect> sized =
            autoSized({rect.left, rect.top, rect.right, rect.bottom})) {
      ::SetWindowPos(window(), nullptr, sized->left, sized->top, sized->width(), sized->height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }

  void paint(HWND window) {
    const PaintSession session(window);
    HDC dc = session.dc();
    const RECT& client = session.client();
    if (!transparent()) ::FillRect(dc, &client, view_.styles().brush(backColor()));
    const std::wstring caption = widen(windowText(window));
    HGDIOBJ old = ::SelectObject(dc, font_ != nullptr ? font_ : font());
    ::SetBkMode(dc, TRANSPARENT);
    UINT flags = textFlags();
    RECT area = client;
    const std::string layout = component().text("Layout");
    const bool centre = equalsIgnoringAsciiCase(layout, "tlCenter");
    if (centre || equalsIgnoringAsciiCase(layout, "tlBottom")) {
      RECT measured = client;
      ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured,
                  flags | DT_CALCRECT);
      const int spare = (client.bottom - client.top) - (measured.bottom - measured.top);
      area.top += centre ? spare / 2 : spare;
    }
    if (::IsWindowEnabled(window)) {
      ::SetTextColor(dc, textColor());
      ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area, flags);
    } else {
      // Disabled text looks engraved.
      RECT shifted = area;
      ::OffsetRect(&shifted, 1, 1);
      ::SetTextColor(dc, ::GetSysColor(COLOR_BTNHIGHLIGHT));
      ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &shifted, flags);
      ::SetTextColor(dc, ::GetSysColor(COLOR_BTNSHADOW));
      ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area, flags);
    }
    ::SelectObject(dc, old);
  }

  HFONT font_ = nullptr;
  bool pressed_ = false;
};

}  // namespace

std::unique_ptr<ViewControl> makeTextLabel(ViewContext& view, std::size_t index) {
  return std::make_unique<TextLabel>(view, index);
}

}  // namespace brennic::ui

// The containers: TPanel (bevels, border, caption), TGroupBox (an etched
// frame with its caption), TTabSheet (a page of a TPageControl, the system's
// tab control) and TFlashFrame (a panel showing its caption, in whose
// window the runtime's movie player is placed). They pass what their
// children tell them on to the view, so a control reports the same events
// wherever it sits.
#include <algorithm>

#include "script/text_case.h"
#include "ui/win32/controls/paint_session_win32.h"
#include "ui/win32/view_kinds_win32.h"
#include "ui/win32/view_text_win32.h"
#include "ui/win32/view_window_class_win32.h"

namespace brennic::ui {
namespace {

enum class Bevel { kNone, kLowered, kRaised, kSpace };

Bevel bevelOf(std::string_view text) {
  if (equalsIgnoringAsciiCase(text, "bvLowered")) return Bevel::kLowered;
  if (equalsIgnoringAsciiCase(text, "bvRaised")) return Bevel::kRaised;
  if (equalsIgnoringAsciiCase(text, "bvSpace")) return Bevel::kSpace;
  return Bevel::kNone;
}

// A frame of `width` pixels, lighter at the top and left for a raised one,
// shrinking `rect` by it.
void frame3d(HDC dc, RECT& rect, Bevel bevel, int width) {
  const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF dark = ::GetSysColor(COLOR_BTNSHADOW);
  for (int i = 0; i < width; ++i) {
    if (bevel != Bevel::kSpace) {
      const COLORREF topLeft = bevel == Bevel::kRaised ? light : dark;
      const COLORREF bottomRight = bevel == Bevel::kRaised ? dark : light;
      HBRUSH first = ::CreateSolidBrush(topLeft);
      HBRUSH second = ::CreateSolidBrush(bottomRight);
      const RECT top{rect.left, rect.top, rect.right - 1, rect.top + 1};
      const RECT left{rect.left, rect.top, rect.left + 1, rect.bottom - 1};
      const RECT bottom{rect.left, rect.bottom - 1, rect.right, rect.bottom};
      const RECT right{rect.right - 1, rect.top, rect.right, rect.bottom};
      ::FillRect(dc, &top, first);
      ::FillRect(dc, &left, first);
      ::FillRect(dc, &bottom, second);
      ::FillRect(dc, &right, second);
      ::DeleteObject(first);
      ::DeleteObject(second);
    }
    ::InflateRect(&rect, -1, -1);
  }
}

class PageControlView;

class Container final : public ViewControl, public TextControl {
 public:
  using ViewControl::ViewControl;

  HWND childParent() const override { return window(); }

  void create(HWND parent) override {
    const wchar_t* className = kind() == ControlKind::kGroupBox     ? L"TGroupBox"
                               : kind() == ControlKind::kTabSheet   ? L"TTabSheet"
                               : kind() == ControlKind::kFlashFrame ? L"TFlashFrame"
                                                                    : L"TPanel";
    DWORD style = commonStyle();
    DWORD extended = WS_EX_CONTROLPARENT;
    if (kind() == ControlKind::kTabSheet) style &= ~WS_VISIBLE;  // the page control shows one
    if (equalsIgnoringAsciiCase(component().text("BorderStyle"), "bsSingle")) {
      if (component().flag("Ctl3D")) {
        extended |= WS_EX_CLIENTEDGE;
      } else {
        style |= WS_BORDER;
      }
    }
    attach(createWindow(parent, viewWindowClass(className, CS_HREDRAW | CS_VREDRAW),
                        component().text("Caption"), style, extended),
           false);
  }

  Align layoutAlign() const override {
    return kind() == ControlKind::kTabSheet ? Align::kClient : ViewControl::layoutAlign();
  }

  LayoutRect alignArea(const LayoutRect& client) const override {
    LayoutRect area = client;
    if (kind() == ControlKind::kGroupBox) {
      area.top += captionHeight();
      area.left += scaled(2);
      area.right -= scaled(2);
      area.bottom -= scaled(2);
    } else if (kind() == ControlKind::kPanel || kind() == ControlKind::kFlashFrame) {
      const int inset = bevelInset();
      area = {area.left + inset, area.top + inset, area.right - inset, area.bottom - inset};
    }
    return area;
  }

  std::string text() const override { return windowText(window()); }
  void setText(std::string_view text) override;

  std::optional<LRESULT> message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    if (const std::optional<LRESULT> handled = view_.childMessage(message, wParam, lParam)) {
      return handled;
    }
    switch (message) {
      case WM_NEXTDLGCTL:
      case DM_GETDEFID:
      case DM_SETDEFID:
        return ::SendMessageW(view_.formWindow(), message, wParam, lParam);
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT:
        paint(window);
        return 0;
      case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        return 0;
      case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
      case WM_ENABLE:
        ::InvalidateRect(window, nullptr, TRUE);
        return 0;
      default:
        return std::nullopt;
    }
  }

 private:
  int bevelInset() const {
    const DialogComponent& c = component();
    const int bevel = scaled(static_cast<int>(std::max<std::int64_t>(c.integer("BevelWidth"), 0)));
    int inset = scaled(static_cast<int>(std::max<std::int64_t>(c.integer("BorderWidth"), 0)));
    if (bevelOf(c.text("BevelOuter")) != Bevel::kNone) inset += bevel;
    if (bevelOf(c.text("BevelInner")) != Bevel::kNone) inset += bevel;
    return inset;
  }

  int captionHeight() const {
    HDC dc = ::GetDC(window());
    HGDIOBJ old = ::SelectObject(dc, font_ != nullptr ? font_ : font());
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(window(), dc);
    return metrics.tmHeight;
  }

  void paint(HWND window) {
    const PaintSession session(window);
    HDC dc = session.dc();
    const RECT& client = session.client();
    ::FillRect(dc, &client, view_.styles().brush(backColor()));
    HGDIOBJ old = ::SelectObject(dc, font_ != nullptr ? font_ : font());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::IsWindowEnabled(window) ? textColor() : ::GetSysColor(COLOR_GRAYTEXT));
    const std::wstring caption = widen(windowText(window));
    if (kind() == ControlKind::kGroupBox) {
      paintGroupFrame(dc, client, caption);
    } else if (kind() != ControlKind::kTabSheet) {
      paintPanel(dc, client, caption);
    }
    ::SelectObject(dc, old);
  }

  void paintGroupFrame(HDC dc, const RECT& client, const std::wstring& caption) {
    const int height = captionHeight();
    RECT frame = client;
    frame.top += height / 2;
    ::DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    if (caption.empty()) return;
    RECT text{client.left + scaled(8), client.top, client.right - scaled(8), client.top + height};
    RECT measured = text;
    ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured,
                DT_SINGLELINE | DT_CALCRECT);
    measured.left -= scaled(2);
    measured.right = std::min(measured.right + scaled(2), text.right);
    ::FillRect(dc, &measured, view_.styles().brush(backColor()));
    ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                DT_SINGLELINE | DT_END_ELLIPSIS);
  }

  void paintPanel(HDC dc, const RECT& client, const std::wstring& caption) {
    const DialogComponent& c = component();
    RECT rect = client;
    const int bevel = scaled(static_cast<int>(std::max<std::int64_t>(c.integer("BevelWidth"), 0)));
    const Bevel outer = bevelOf(c.text("BevelOuter"));
    const Bevel inner = bevelOf(c.text("BevelInner"));
    if (outer != Bevel::kNone) frame3d(dc, rect, outer, bevel);
    ::InflateRect(&rect,
                  -scaled(static_cast<int>(std::max<std::int64_t>(c.integer("BorderWidth"), 0))),
                  -scaled(static_cast<int>(std::max<std::int64_t>(c.integer("BorderWidth"), 0))));
    if (inner != Bevel::kNone) frame3d(dc, rect, inner, bevel);
    if (caption.empty()) return;
    const std::string alignment = c.text("Alignment");
    UINT flags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    flags |= equalsIgnoringAsciiCase(alignment, "taLeftJustify")    ? DT_LEFT
             : equalsIgnoringAsciiCase(alignment, "taRightJustify") ? DT_RIGHT
                                                                    : DT_CENTER;
    if (kind() == ControlKind::kFlashFrame) flags = DT_CENTER | DT_VCENTER | DT_WORDBREAK;
    if (kind() == ControlKind::kFlashFrame) {
      // A word-wrapped caption is centred by measuring it first.
      RECT measured = rect;
      ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured,
                  flags | DT_CALCRECT);
      const int spare = (rect.bottom - rect.top) - (measured.bottom - measured.top);
      rect.top += std::max(spare / 2, 0);
    }
    ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &rect, flags);
  }

  HFONT font_ = nullptr;
};

class PageControlView final : public ViewControl {
 public:
  using ViewControl::ViewControl;

  HWND childParent() const override { return window(); }

  void create(HWND parent) override {
    const DialogComponent& c = component();
    DWORD style = commonStyle() | TCS_FOCUSONBUTTONDOWN;
    if (equalsIgnoringAsciiCase(c.text("TabPosition"), "tpBottom")) style |= TCS_BOTTOM;
    const std::string look = c.text("Style");
    if (equalsIgnoringAsciiCase(look, "tsButtons")) style |= TCS_BUTTONS;
    if (equalsIgnoringAsciiCase(look, "tsFlatButtons")) style |= TCS_BUTTONS | TCS_FLATBUTTONS;
    if (c.flag("MultiLine")) style |= TCS_MULTILINE;
    if (c.flag("HotTrack")) style |= TCS_HOTTRACK;
    attach(createWindow(parent, WC_TABCONTROLW, "", style, WS_EX_CONTROLPARENT), false);
  }

  // The tabs come from the sheets, which exist only now.
  void connect() override {
    const std::vector<DialogComponent>& components = view_.model().components();
    std::vector<std::pair<std::int64_t, std::size_t>> order;
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (components[i].parent() == static_cast<int>(index()) &&
          components[i].kind() == ControlKind::kTabSheet && view_.controlAt(i) != nullptr) {
        const std::int64_t place = components[i].integer("PageIndex");
        order.emplace_back(place < 0 ? static_cast<std::int64_t>(i) : place, i);
      }
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    sheets_.clear();
    for (const auto& [place, sheet] : order) sheets_.push_back(sheet);
    const std::optional<std::size_t> active = view_.model().indexOf(component().text("ActivePage"));
    updateTabs(active ? *active : (sheets_.empty() ? 0 : sheets_.front()));
  }

  LayoutRect alignArea(const LayoutRect& client) const override {
    RECT display{client.left, client.top, client.right, client.bottom};
    ::SendMessageW(window(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    return {display.left, display.top, display.right, display.bottom};
  }

  LRESULT notify(const NMHDR& header) override {
    if (header.code == TCN_SELCHANGE) {
      const auto tab = static_cast<int>(::SendMessageW(window(), TCM_GETCURSEL, 0, 0));
      if (tab >= 0 && tab < static_cast<int>(tabs_.size()))
        showSheet(tabs_[static_cast<std::size_t>(tab)]);
    }
    return 0;
  }

  // The tabs of the visible sheets, in page order, with `active` shown.
  void updateTabs(std::size_t active) {
    QuietChange quiet(view_);
    ::SendMessageW(window(), TCM_DELETEALLITEMS, 0, 0);
    tabs_.clear();
    for (std::size_t sheet : sheets_) {
      if (!view_.model().components()[sheet].flag("TabVisible")) continue;
      std::wstring caption = widen(windowText(view_.controlAt(sheet)->window()));
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      item.pszText = caption.data();
      ::SendMessageW(window(), TCM_INSERTITEMW, tabs_.size(), reinterpret_cast<LPARAM>(&item));
      tabs_.push_back(sheet);
    }
    showSheet(active);
  }

  void refreshTabs() {
    for (std::size_t sheet : tabs_) {
      if (::IsWindowVisible(view_.controlAt(sheet)->window())) {
        updateTabs(sheet);
        return;
      }
    }
    updateTabs(tabs_.empty() ? 0 : tabs_.front());
  }

 private:
  void showSheet(std::size_t active) {
    for (std::size_t sheet : sheets_) {
      if (ViewControl* control = view_.controlAt(sheet)) {
        ::ShowWindow(control->window(), sheet == active ? SW_SHOWNA : SW_HIDE);
      }
    }
    for (std::size_t tab = 0; tab < tabs_.size(); ++tab) {
      if (tabs_[tab] == active) ::SendMessageW(window(), TCM_SETCURSEL, tab, 0);
    }
  }

  std::vector<std::size_t> sheets_;
  std::vector<std::size_t> tabs_;
};

void Container::setText(std::string_view text) {
  QuietChange quiet(view_);
  setWindowText(window(), text);
  ::InvalidateRect(window(), nullptr, TRUE);
  if (kind() == ControlKind::kTabSheet && component().parent() != kOnForm) {
    auto* pages = dynamic_cast<PageControlView*>(
        view_.controlAt(static_cast<std::size_t>(component().parent())));
    if (pages != nullptr) pages->refreshTabs();
  }
}

}  // namespace

std::unique_ptr<ViewControl> makeContainer(ViewContext& view, std::size_t index) {
  return std::make_unique<Container>(view, index);
}

std::unique_ptr<ViewControl> makePageControl(ViewContext& view, std::size_t index) {
  return std::make_unique<PageControlView>(view, index);
}

}  // namespace brennic::ui

#include "ui/win32/view_control_win32.h"

#include "script/text_case.h"
#include "ui/win32/control_name.h"
#include "ui/win32/view_text_win32.h"
#include "ui/win32/view_window_class_win32.h"

namespace brennic::ui {
namespace {

// Control ids: the default and cancel buttons take the ids the dialog
// manager sends for Enter and Escape, every other control one of its own.
constexpr int kFirstControlId = 1000;

}  // namespace

ViewControl::ViewControl(ViewContext& view, std::size_t index) : view_(view), index_(index) {}

ViewControl::~ViewControl() = default;

const DialogComponent& ViewControl::component() const { return view_.model().components()[index_]; }

void ViewControl::detach() {
  if (window_ == nullptr) return;
  const auto atom =
      static_cast<ATOM>(reinterpret_cast<UINT_PTR>(::RemovePropA(window_, kControlNameProperty)));
  if (atom != 0) ::GlobalDeleteAtom(atom);
}

LayoutRect ViewControl::designedRect() const {
  const DialogComponent& c = component();
  const auto left = static_cast<int>(c.integer("Left"));
  const auto top = static_cast<int>(c.integer("Top"));
  return {left, top, left + static_cast<int>(c.integer("Width")),
          top + static_cast<int>(c.integer("Height"))};
}

Align ViewControl::layoutAlign() const { return parseAlign(component().text("Align")); }

Anchors ViewControl::layoutAnchors() const { return parseAnchors(component().text("Anchors")); }

void ViewControl::applyStyle() {
  if (window_ == nullptr) return;
  ::SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
  repaint();
}

HFONT ViewControl::font() const {
  const int source = view_.model().fontSource(static_cast<int>(index_));
  const DialogComponent& owner = source == kOnForm
                                     ? view_.model().form()
                                     : view_.model().components()[static_cast<std::size_t>(source)];
  return view_.styles().font(fontSpecOf(owner, view_.dpi(), view_.designDpi()));
}

COLORREF ViewControl::textColor() const {
  const int source = view_.model().fontSource(static_cast<int>(index_));
  const DialogComponent& owner = source == kOnForm
                                     ? view_.model().form()
                                     : view_.model().components()[static_cast<std::size_t>(source)];
  return colorProperty(owner, "Font.Color", ::GetSysColor(COLOR_WINDOWTEXT));
}

COLORREF ViewControl::backColor() const {
  const DialogForm& model = view_.model();
  int index = static_cast<int>(index_);
  while (true) {
    const int source = model.colorSource(index);
    const DialogComponent& owner =
        source == kOnForm ? model.form() : model.components()[static_cast<std::size_t>(source)];
    // Kinds without a colour of their own show their parent's.
    if (source == kOnForm || owner.publishes("Color")) {
      return colorProperty(owner, "Color", ::GetSysColor(COLOR_BTNFACE));
    }
    index = owner.parent();
  }
}

HBRUSH ViewControl::colorMessage(HDC dc, HWND window) {
  (void)window;
  ::SetTextColor(dc, textColor());
  if (transparent()) {
    ::SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(HOLLOW_BRUSH));
  }
  ::SetBkColor(dc, backColor());
  return view_.styles().brush(backColor());
}

std::optional<LRESULT> ViewControl::message(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  (void)window;
  (void)message;
  (void)wParam;
  (void)lParam;
  return std::nullopt;
}

bool ViewControl::enabled() const { return window_ != nullptr && ::IsWindowEnabled(window_); }

void ViewControl::setEnabled(bool enabled) {
  if (window_ == nullptr) return;
  QuietChange quiet(view_);
  ::EnableWindow(window_, enabled ? TRUE : FALSE);
  repaint();
}

bool ViewControl::visible() const {
  return window_ != nullptr && (::GetWindowLongW(window_, GWL_STYLE) & WS_VISIBLE) != 0;
}

void ViewControl::setVisible(bool visible) {
  if (window_ == nullptr || this->visible() == visible) return;
  QuietChange quiet(view_);
  if (!visible && transparent()) repaint();
  ::ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
  // An aligned control that appears or goes changes its neighbours' bands.
  if (layoutAlign() != Align::kNone) {
    const int parent = component().parent();
    if (parent == kOnForm) {
      ::SendMessageW(view_.formWindow(), WM_SIZE, 0, 0);
    } else if (ViewControl* container = view_.controlAt(static_cast<std::size_t>(parent))) {
      view_.layoutChildrenOf(*container);
    }
  }
}

bool ViewControl::focus() {
  if (window_ == nullptr || !::IsWindowVisible(window_) || !::IsWindowEnabled(window_)) {
    return false;
  }
  ::SendMessageW(view_.formWindow(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(window_), TRUE);
  return focused();
}

bool ViewControl::focused() const {
  HWND focus = ::GetFocus();
  return focus != nullptr && (focus == window_ || ::IsChild(window_, focus));
}

bool ViewControl::tabStop() const {
  return component().kindInfo().windowed && component().flag("TabStop");
}

void ViewControl::attach(HWND window, bool routeMessages) {
  window_ = window;
  if (window == nullptr) return;
  if (!name().empty()) {
    const ATOM atom = ::GlobalAddAtomA(name().c_str());
    if (atom != 0) {
      ::SetPropA(window, kControlNameProperty,
                 reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(atom)));
    }
  }
  view_.registerWindow(window, this);
  if (routeMessages) route(window);
}

void ViewControl::route(HWND window) {
  routeWindow(window, this);
  view_.registerWindow(window, this);
}

DWORD ViewControl::commonStyle() const {
  const DialogComponent& c = component();
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  if (c.flag("Visible")) style |= WS_VISIBLE;
  if (!c.flag("Enabled")) style |= WS_DISABLED;
  if (tabStop()) style |= WS_TABSTOP;
  return style;
}

HWND ViewControl::createWindow(HWND parent, const wchar_t* className, std::string_view text,
                               DWORD style, DWORD extendedStyle) {
  const LayoutRect rect = scaleRect(designedRect(), view_.dpi(), view_.designDpi());
  int id = kFirstControlId + static_cast<int>(index_);
  const DialogComponent& c = component();
  if (c.kindInfo().windowed && c.storedValue("Default") != nullptr && c.flag("Default")) {
    id = IDOK;
  } else if (c.kindInfo().windowed && c.storedValue("Cancel") != nullptr && c.flag("Cancel")) {
    id = IDCANCEL;
  }
  return ::CreateWindowExW(extendedStyle | (transparent() ? WS_EX_TRANSPARENT : 0), className,
                           widen(text).c_str(), style, rect.left, rect.top, rect.width(),
                           rect.height(), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           ::GetModuleHandleW(nullptr), this);
}

int ViewControl::scaled(int designPixels) const {
  return scaleLength(designPixels, view_.dpi(), view_.designDpi());
}

void ViewControl::repaint() {
  if (window_ == nullptr) return;
  HWND parent = ::GetParent(window_);
  if (transparent() && parent != nullptr) {
    RECT rect;
    ::GetWindowRect(window_, &rect);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    ::RedrawWindow(parent, &rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return;
  }
  ::RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

}  // namespace brennic::ui

#include "ui/win32/dialog_view_win32.h"

#include <objbase.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "platform/com_apartment_win32.h"
#include "script/text_case.h"
#include "ui/files/dialog_graphics.h"
#include "ui/win32/view_kinds_win32.h"
#include "ui/win32/view_live_properties_win32.h"
#include "ui/win32/view_picture_win32.h"
#include "ui/win32/view_system_win32.h"
#include "ui/win32/view_text_win32.h"

namespace brennic::ui {
namespace {

constexpr wchar_t kFormClass[] = L"TPoolTemplate";
constexpr wchar_t kViewProperty[] = L"BrennicDialogView";

// The form's frame from its BorderStyle and BorderIcons.
struct FormFrame {
  DWORD style = 0;
  DWORD extendedStyle = 0;
};

bool hasIcon(std::string_view icons, std::string_view icon) {
  return upperAscii(std::string(icons)).find(upperAscii(std::string(icon))) != std::string::npos;
}

FormFrame formFrame(const DialogComponent& form) {
  const std::string border = form.text("BorderStyle");
  const std::string icons = form.text("BorderIcons");
  FormFrame frame;
  frame.extendedStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;
  if (equalsIgnoringAsciiCase(border, "bsNone")) {
    frame.style = WS_POPUP;
    return frame;
  }
  frame.style = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS;
  if (hasIcon(icons, "biSystemMenu")) frame.style |= WS_SYSMENU;
  if (equalsIgnoringAsciiCase(border, "bsDialog")) {
    frame.style |= DS_MODALFRAME;
    frame.extendedStyle |= WS_EX_DLGMODALFRAME;
    return frame;
  }
  const bool sizeable = equalsIgnoringAsciiCase(border, "bsSizeable") ||
                        equalsIgnoringAsciiCase(border, "bsSizeToolWin");
  if (sizeable) frame.style |= WS_THICKFRAME;
  if (equalsIgnoringAsciiCase(border, "bsToolWindow") ||
      equalsIgnoringAsciiCase(border, "bsSizeToolWin")) {
    frame.extendedStyle |= WS_EX_TOOLWINDOW;
    return frame;
  }
  if (hasIcon(icons, "biMinimize")) frame.style |= WS_MINIMIZEBOX;
  if (hasIcon(icons, "biMaximize") && sizeable) frame.style |= WS_MAXIMIZEBOX;
  return frame;
}

bool isPushButton(ControlKind kind) {
  return kind == ControlKind::kButton || kind == ControlKind::kBitBtn ||
         kind == ControlKind::kRzBmpButton || kind == ControlKind::kSpeedButton;
}

bool isAccelerator(std::string_view caption, WPARAM character) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    const auto typed = static_cast<char>(character);
    return character < 0x80 && upperAscii(caption[i + 1]) == upperAscii(typed);
  }
  return false;
}

class View final : public DialogView, private ViewContext {
 public:
  View(DialogForm& model, DialogEventSink& sink) : model_(model), sink_(sink) {}
  ~View() override;

  void build();

  // DialogView
  HWND window() const override { return form_; }
  DialogForm& model() override { return model_; }
  int dpi() const override { return dpi_; }
  ViewControl* control(std::string_view name) override { return controlNamed(name); }
  const std::vector<std::unique_ptr<ViewControl>>& controls() const override { return controls_; }
  DialogPropertyAccess& properties() override { return *properties_; }
  std::string caption() const override { return windowText(form_); }
  void setCaption(std::string_view caption) override { setWindowText(form_, caption); }
  void centreOnScreen() override;
  void moveTo(int left, int top) override;
  bool preTranslateMessage(MSG& message) override;

  LRESULT formMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  // ViewContext
  int designDpi() const override { return designDpi_; }
  ViewStyles& styles() override { return styles_; }
  HWND formWindow() const override { return form_; }
  DialogEventSink& sink() override { return sink_; }
  void report(const ControlEvent& event) override {
    if (!quiet()) sink_.controlEvent(event);
  }
  bool quiet() const override { return quietDepth_ > 0 || building_; }
  void beginQuiet() override { ++quietDepth_; }
  void endQuiet() override { --quietDepth_; }
  ViewControl* controlOf(HWND window) override;
  ViewControl* controlAt(std::size_t index) override {
    return index < byIndex_.size() ? byIndex_[index] : nullptr;
  }
  ViewControl* controlNamed(std::string_view name) override;
  void registerWindow(HWND window, ViewControl* control) override { windows_[window] = control; }
  std::optional<LRESULT> childMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void layoutChildrenOf(ViewControl& container) override;
  void setFormRegion(HRGN region) override { ::SetWindowRgn(form_, region, TRUE); }

  void createForm();
  void createControls();
  void orderChildren();
  void groupRadioButtons();
  void applyIcon();
  void layout();
  void layoutChildren(int parent, const LayoutRect& client, int designedWidth, int designedHeight);
  SIZE scaledClientSize() const;
  void changeDpi(int dpi, const RECT* suggested);
  ViewControl* buttonWith(std::string_view property);
  void click(ViewControl* button);
  bool labelMnemonic(WPARAM character);

  DialogForm& model_;
  DialogEventSink& sink_;
  // COM for the imaging component and the shell's folders, on the thread
  // that shows the dialog.
  platform::ComApartment com_;
  ViewStyles styles_;
  HWND form_ = nullptr;
  int dpi_ = 96;
  int designDpi_ = 96;
  bool building_ = true;
  bool glass_ = false;
  int quietDepth_ = 0;
  FormFrame frame_;
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
  std::vector<std::unique_ptr<ViewControl>> controls_;
  std::vector<ViewControl*> byIndex_;
  std::unordered_map<HWND, ViewControl*> windows_;
  std::unique_ptr<DialogPropertyAccess> properties_;
};

LRESULT CALLBACK formProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    ::SetPropW(window, kViewProperty, creation->lpCreateParams);
  }
  auto* view = static_cast<View*>(::GetPropW(window, kViewProperty));
  if (message == WM_NCDESTROY) ::RemovePropW(window, kViewProperty);
  if (view != nullptr) return view->formMessage(window, message, wParam, lParam);
  return ::DefDlgProcW(window, message, wParam, lParam);
}

void registerFormClass() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = formProc;
    // The dialog manager keeps its state (focus, default button) there.
    windowClass.cbWndExtra = DLGWINDOWEXTRA;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kFormClass;
    return ::RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
}

View::~View() {
  for (const std::unique_ptr<ViewControl>& control : controls_) control->detach();
  if (form_ != nullptr) {
    ::DestroyWindow(form_);
  }
  if (bigIcon_ != nullptr) ::DestroyIcon(bigIcon_);
  if (smallIcon_ != nullptr) ::DestroyIcon(smallIcon_);
}

void View::build() {
  initCommonControls();
  registerFormClass();
  designDpi_ = static_cast<int>(model_.pixelsPerInch());
  if (designDpi_ <= 0) designDpi_ = 96;
  createForm();
  createControls();
  orderChildren();
  groupRadioButtons();
  for (const std::unique_ptr<ViewControl>& control : controls_) control->connect();
  for (const std::unique_ptr<ViewControl>& control : controls_) control->applyStyle();
  applyIcon();
  layout();
  for (const DialogComponent& component : model_.components()) {
    if (component.kind() == ControlKind::kVistaGlass && component.flag("Enabled")) {
      glass_ = extendGlassIntoClient(form_);
    }
  }
  properties_ = makeLiveProperties(*this);
  building_ = false;
}

SIZE View::scaledClientSize() const {
  const DialogComponent& form = model_.form();
  int width = static_cast<int>(form.integer("ClientWidth"));
  int height = static_cast<int>(form.integer("ClientHeight"));
  // A definition that stores the outer size only: take the frame off.
  if (form.storedValue("ClientWidth") == nullptr && form.storedValue("Width") != nullptr) {
    RECT frame =
        windowRectForClient(RECT{0, 0, 0, 0}, frame_.style, frame_.extendedStyle, designDpi_);
    width = static_cast<int>(form.integer("Width")) - (frame.right - frame.left);
  }
  if (form.storedValue("ClientHeight") == nullptr && form.storedValue("Height") != nullptr) {
    RECT frame =
        windowRectForClient(RECT{0, 0, 0, 0}, frame_.style, frame_.extendedStyle, designDpi_);
    height = static_cast<int>(form.integer("Height")) - (frame.bottom - frame.top);
  }
  return {scaleLength(std::max(width, 0), dpi_, designDpi_),
          scaleLength(std::max(height, 0), dpi_, designDpi_)};
}

void View::createForm() {
  const DialogComponent& form = model_.form();
  frame_ = formFrame(form);
  const std::string position = form.text("Position");
  const bool designedPlace = equalsIgnoringAsciiCase(position, "poDesigned") ||
                             equalsIgnoringAsciiCase(position, "poDefaultSizeOnly");
  const POINT designedCorner{static_cast<int>(form.integer("Left")),
                             static_cast<int>(form.integer("Top"))};
  dpi_ = monitorDpi(designedPlace ? ::MonitorFromPoint(designedCorner, MONITOR_DEFAULTTOPRIMARY)
                                  : ::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
  const SIZE client = scaledClientSize();
  const RECT outer = windowRectForClient(RECT{0, 0, client.cx, client.cy}, frame_.style,
                                         frame_.extendedStyle, dpi_);
  form_ = ::CreateWindowExW(frame_.extendedStyle, kFormClass, widen(form.text("Caption")).c_str(),
                            frame_.style, designedCorner.x, designedCorner.y,
                            outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                            ::GetModuleHandleW(nullptr), this);
  if (form_ == nullptr) throw std::runtime_error("cannot create the dialog window");
  // The window may have come up on another monitor than the one asked.
  const int actual = windowDpi(form_);
  if (actual != dpi_) changeDpi(actual, nullptr);
  if (!designedPlace) centreOnScreen();
}

void View::createControls() {
  const std::vector<DialogComponent>& components = model_.components();
  byIndex_.assign(components.size(), nullptr);
  for (std::size_t i = 0; i < components.size(); ++i) {
    std::unique_ptr<ViewControl> control = makeViewControl(*this, i);
    if (!control) continue;
    const int parent = components[i].parent();
    HWND parentWindow = form_;
    if (parent != kOnForm && byIndex_[static_cast<std::size_t>(parent)] != nullptr) {
      parentWindow = byIndex_[static_cast<std::size_t>(parent)]->childParent();
    }
    if (parentWindow == nullptr) continue;
    byIndex_[i] = control.get();
    controls_.push_back(std::move(control));
    byIndex_[i]->create(parentWindow);
  }
}

// Windowed controls lie above the drawn ones, as the toolkit paints drawn
// controls on their parent's background; among the windowed ones the tab
// order is the order of the windows, among the drawn ones a later one lies
// above an earlier one.
void View::orderChildren() {
  const std::vector<DialogComponent>& components = model_.components();
  std::vector<int> parents{kOnForm};
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i].kindInfo().container) parents.push_back(static_cast<int>(i));
  }
  for (int parent : parents) {
    std::vector<HWND> topToBottom;
    for (std::size_t i : model_.tabOrder(parent)) {
      if (byIndex_[i] != nullptr) topToBottom.push_back(byIndex_[i]->window());
    }
    for (std::size_t i = components.size(); i-- > 0;) {
      if (components[i].parent() == parent && !components[i].kindInfo().windowed &&
          byIndex_[i] != nullptr) {
        topToBottom.push_back(byIndex_[i]->window());
      }
    }
    for (HWND window : topToBottom) {
      ::SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
}

// The arrow keys move within a group of windows; radio buttons that follow
// each other in tab order form one group, every other windowed control one
// of its own.
void View::groupRadioButtons() {
  const std::vector<DialogComponent>& components = model_.components();
  std::vector<int> parents{kOnForm};
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i].kindInfo().container) parents.push_back(static_cast<int>(i));
  }
  for (int parent : parents) {
    bool afterRadio = false;
    for (std::size_t i : model_.tabOrder(parent)) {
      ViewControl* control = byIndex_[i];
      if (control == nullptr) continue;
      const bool radio = components[i].kind() == ControlKind::kRzRadioButton;
      if (!(radio && afterRadio)) {
        const LONG style = ::GetWindowLongW(control->window(), GWL_STYLE);
        ::SetWindowLongW(control->window(), GWL_STYLE, style | WS_GROUP);
      }
      afterRadio = radio;
    }
  }
}

void View::applyIcon() {
  const DialogValue* stored = model_.form().storedValue("Icon.Data");
  if (stored == nullptr || stored->kind() != DialogValueKind::kBinary) return;
  const std::optional<StoredGraphic> icon = decodeIconData(stored->bytes());
  if (!icon) return;
  auto makeIcon = [&](int size) -> HICON {
    const std::optional<Picture> picture = Picture::decode(*icon, size);
    if (!picture) return nullptr;
    HBITMAP color = picture->bitmap(size, size);
    if (color == nullptr) return nullptr;
    HBITMAP mask = ::CreateBitmap(size, size, 1, 1, nullptr);
    ICONINFO info{TRUE, 0, 0, mask, color};
    HICON made = ::CreateIconIndirect(&info);
    ::DeleteObject(mask);
    return made;
  };
  bigIcon_ = makeIcon(::GetSystemMetrics(SM_CXICON));
  smallIcon_ = makeIcon(::GetSystemMetrics(SM_CXSMICON));
  if (bigIcon_ != nullptr) {
    ::SendMessageW(form_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
  }
  if (smallIcon_ != nullptr) {
    ::SendMessageW(form_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
  }
}

void View::layout() {
  RECT client;
  ::GetClientRect(form_, &client);
  const SIZE designed = scaledClientSize();
  layoutChildren(kOnForm, {0, 0, client.right, client.bottom}, designed.cx, designed.cy);
}

void View::layoutChildrenOf(ViewControl& container) {
  RECT client;
  ::GetClientRect(container.childParent(), &client);
  const LayoutRect designed = scaleRect(container.designedRect(), dpi_, designDpi_);
  int width = designed.width();
  int height = designed.height();
  // Tab sheets have no designed size: they take what their page control gives.
  if (width <= 0 || height <= 0) {
    width = client.right;
    height = client.bottom;
  }
  layoutChildren(static_cast<int>(container.index()), {0, 0, client.right, client.bottom}, width,
                 height);
}

void View::layoutChildren(int parent, const LayoutRect& client, int designedWidth,
                          int designedHeight) {
  std::vector<ViewControl*> children;
  std::vector<LayoutChild> boxes;
  for (const std::unique_ptr<ViewControl>& control : controls_) {
    if (control->component().parent() != parent) continue;
    children.push_back(control.get());
    const Align align = control->layoutAlign();
    // A hidden control filling the client area changes no other band, and
    // keeps its place for when it is shown (the page control's sheets).
    boxes.push_back({scaleRect(control->designedRect(), dpi_, designDpi_), align,
                     control->layoutAnchors(), control->visible() || align == Align::kClient});
  }
  ViewControl* owner = parent == kOnForm ? nullptr : byIndex_[static_cast<std::size_t>(parent)];
  const LayoutRect area = owner != nullptr ? owner->alignArea(client) : client;
  const std::vector<LayoutRect> rects = arrangeChildren(boxes, area, client.width() - designedWidth,
                                                        client.height() - designedHeight);
  for (std::size_t i = 0; i < children.size(); ++i) {
    LayoutRect rect = rects[i];
    if (const std::optional<LayoutRect> sized = children[i]->autoSized(rect)) rect = *sized;
    ::SetWindowPos(children[i]->window(), nullptr, rect.left, rect.top, rect.width(), rect.height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
    children[i]->placed();
  }
  for (ViewControl* child : children) {
    if (child->childParent() != nullptr) layoutChildrenOf(*child);
  }
}

void View::changeDpi(int dpi, const RECT* suggested) {
  dpi_ = dpi;
  const SIZE client = scaledClientSize();
  const RECT outer = windowRectForClient(RECT{0, 0, client.cx, client.cy}, frame_.style,
                                         frame_.extendedStyle, dpi_);
  RECT now;
  ::GetWindowRect(form_, &now);
  const POINT corner =
      suggested != nullptr ? POINT{suggested->left, suggested->top} : POINT{now.left, now.top};
  ::SetWindowPos(form_, nullptr, corner.x, corner.y, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
  for (const std::unique_ptr<ViewControl>& control : controls_) control->applyStyle();
  layout();
  ::RedrawWindow(form_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void View::centreOnScreen() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ::GetMonitorInfoW(::MonitorFromWindow(form_, MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT window;
  ::GetWindowRect(form_, &window);
  const RECT& work = monitor.rcWork;
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  moveTo(work.left + (work.right - work.left - width) / 2,
         work.top + (work.bottom - work.top - height) / 2);
}

void View::moveTo(int left, int top) {
  ::SetWindowPos(form_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

ViewControl* View::controlOf(HWND window) {
  while (window != nullptr && window != form_) {
    const auto found = windows_.find(window);
    if (found != windows_.end()) return found->second;
    window = ::GetParent(window);
  }
  return nullptr;
}

ViewControl* View::controlNamed(std::string_view name) {
  const std::optional<std::size_t> index = model_.indexOf(name);
  return index ? controlAt(*index) : nullptr;
}

ViewControl* View::buttonWith(std::string_view property) {
  for (const std::unique_ptr<ViewControl>& control : controls_) {
    if (isPushButton(control->kind()) && control->component().flag(property)) {
      return control.get();
    }
  }
  return nullptr;
}

void View::click(ViewControl* button) {
  if (button == nullptr || !::IsWindowVisible(button->window()) ||
      !::IsWindowEnabled(button->window())) {
    return;
  }
  // Enter and Escape press their button as the dialog manager does: a
  // notification to its parent that leaves the focus where it was, so that
  // after a cancel answered No the keys go on where the user left them.
  HWND window = button->window();
  ::SendMessageW(::GetParent(window), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(window), BN_CLICKED),
                 reinterpret_cast<LPARAM>(window));
}

// A label's mnemonic gives the focus to its FocusControl, or to the next
// control that takes the focus after it in the definition.
bool View::labelMnemonic(WPARAM character) {
  const std::vector<DialogComponent>& components = model_.components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    const DialogComponent& component = components[i];
    const bool label =
        component.kind() == ControlKind::kLabel || component.kind() == ControlKind::kStaticText;
    ViewControl* control = byIndex_[i];
    if (!label || control == nullptr || !component.flag("ShowAccelChar") ||
        !::IsWindowVisible(control->window()) || !::IsWindowEnabled(control->window()) ||
        !isAccelerator(windowText(control->window()), character)) {
      continue;
    }
    if (ViewControl* target = controlNamed(component.text("FocusControl"))) {
      return target->focus() || true;
    }
    for (std::size_t next = i + 1; next < components.size(); ++next) {
      ViewControl* candidate = byIndex_[next];
      if (candidate != nullptr && candidate->tabStop() && candidate->focus()) return true;
    }
    return true;
  }
  return false;
}

bool View::preTranslateMessage(MSG& message) {
  if (form_ == nullptr || (message.hwnd != form_ && !::IsChild(form_, message.hwnd))) {
    return false;
  }
  HWND focus = ::GetFocus();
  const auto dialogCode = [&] {
    return focus == nullptr ? 0
                            : ::SendMessageW(focus, WM_GETDLGCODE, message.wParam,
                                             reinterpret_cast<LPARAM>(&message));
  };
  if (message.message == WM_KEYDOWN &&
      (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE)) {
    if ((dialogCode() & DLGC_WANTMESSAGE) == 0) {
      if (message.wParam == VK_ESCAPE) {
        click(buttonWith("Cancel"));
      } else {
        ViewControl* focused = controlOf(focus);
        click(focused != nullptr && isPushButton(focused->kind()) ? focused
                                                                  : buttonWith("Default"));
      }
      return true;
    }
  }
  if (message.message == WM_SYSCHAR ||
      (message.message == WM_CHAR && (dialogCode() & DLGC_WANTCHARS) == 0)) {
    if (labelMnemonic(message.wParam)) return true;
  }
  return ::IsDialogMessageW(form_, &message) != FALSE;
}

std::optional<LRESULT> View::childMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      const auto from = reinterpret_cast<HWND>(lParam);
      if (from == nullptr) return std::nullopt;
      if (ViewControl* control = controlOf(from)) control->command(HIWORD(wParam), from);
      return 0;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (ViewControl* control = controlOf(header->hwndFrom)) return control->notify(*header);
      return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR: {
      const auto window = reinterpret_cast<HWND>(lParam);
      if (ViewControl* control = controlOf(window)) {
        return reinterpret_cast<LRESULT>(
            control->colorMessage(reinterpret_cast<HDC>(wParam), window));
      }
      return std::nullopt;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      ViewControl* control = controlOf(item->hwndItem);
      return control != nullptr && control->drawItem(*item) ? TRUE : FALSE;
    }
    case WM_MEASUREITEM: {
      auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      for (const std::unique_ptr<ViewControl>& control : controls_) {
        if (::GetDlgCtrlID(control->window()) == static_cast<int>(item->CtlID) &&
            control->measureItem(*item)) {
          return TRUE;
        }
      }
      return FALSE;
    }
    case WM_HSCROLL:
    case WM_VSCROLL: {
      const auto from = reinterpret_cast<HWND>(lParam);
      if (from == nullptr) return std::nullopt;
      if (ViewControl* control = controlOf(from)) control->scrolled(LOWORD(wParam));
      return 0;
    }
    default:
      return std::nullopt;
  }
}

LRESULT View::formMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages of the window's creation come before CreateWindowEx returns.
  if (form_ == nullptr) form_ = window;
  if (const std::optional<LRESULT> handled = childMessage(message, wParam, lParam)) {
    return *handled;
  }
  switch (message) {
    case WM_COMMAND:
      // Enter and Escape from the dialog manager, for buttons it cannot
      // find among the form's direct children.
      if (lParam == 0 && LOWORD(wParam) == IDOK) click(buttonWith("Default"));
      if (lParam == 0 && LOWORD(wParam) == IDCANCEL) click(buttonWith("Cancel"));
      return 0;
    case WM_ERASEBKGND: {
      RECT client;
      ::GetClientRect(window, &client);
      const COLORREF color =
          glass_ ? RGB(0, 0, 0)
                 : colorProperty(model_.form(), "Color", ::GetSysColor(COLOR_BTNFACE));
      ::FillRect(reinterpret_cast<HDC>(wParam), &client, styles_.brush(color));
      return 1;
    }
    case WM_SIZE:
      if (!controls_.empty()) layout();
      return 0;
    case WM_DPICHANGED:
      changeDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_DWMCOMPOSITIONCHANGED:
      if (glass_) glass_ = extendGlassIntoClient(form_);
      ::InvalidateRect(form_, nullptr, TRUE);
      return 0;
    case WM_CLOSE:
      if (sink_.closeQuery()) ::ShowWindow(form_, SW_HIDE);
      return 0;
    case WM_SYSCOMMAND:
      if (sink_.systemCommand(static_cast<unsigned>(wParam))) return 0;
      break;
    default:
      break;
  }
  return ::DefDlgProcW(window, message, wParam, lParam);
}

}  // namespace

std::unique_ptr<DialogView> DialogView::create(DialogForm& model, DialogEventSink& sink) {
  auto view = std::make_unique<View>(model, sink);
  view->build();
  return view;
}

}  // namespace brennic::ui

#include "ui/win32/dialog_surface_win32.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "ui/model/dialog_form.h"
#include "ui/win32/dialog_view_win32.h"
#include "ui/win32/image_list_pool_win32.h"
#include "ui/win32/view_text_win32.h"

namespace brennic::ui {
namespace {

constexpr wchar_t kSurfaceProperty[] = L"BrennicDialogSurface";
constexpr std::array<UINT_PTR, 2> kTimerIds = {1, 2};  // by DialogTimer

WindowValue asValue(HWND window) { return reinterpret_cast<WindowValue>(window); }

// The view's events, told to the runtime by control index.
class EventBridge final : public DialogEventSink {
 public:
  EventBridge(DialogForm& form, DialogEvents& events) : form_(form), events_(events) {}

  void setWindow(HWND window) { window_ = window; }

  void controlEvent(const ControlEvent& event) override {
    const std::optional<std::size_t> index = form_.indexOf(event.control);
    if (!index) return;
    switch (event.event) {
      case ControlEventKind::kClick:
        events_.controlClicked(*index);
        break;
      case ControlEventKind::kChange:
        events_.controlChanged(*index);
        break;
      case ControlEventKind::kClickCheck:
        events_.checkListItemToggled(*index);
        break;
      case ControlEventKind::kKeyUp:
        events_.keyReleased(*index, event.key);
        break;
      case ControlEventKind::kMouseUp:
        if (event.kind == ControlKind::kShape) {
          events_.controlClicked(*index);
        } else if (event.overIcon) {
          events_.treeIconMouseUp(*index, {event.x, event.y});
        }
        break;
      case ControlEventKind::kScrolled:
        events_.watchedControlScrolled(*index);
        break;
    }
  }

  bool hotSpotClick(std::string_view control, std::string_view url) override {
    const std::optional<std::size_t> index = form_.indexOf(control);
    return index && events_.hotSpotClicked(*index, url);
  }

  void metaRefresh(std::string_view control, int delaySeconds, std::string_view url) override {
    if (const std::optional<std::size_t> index = form_.indexOf(control)) {
      events_.metaRefresh(*index, delaySeconds, url);
    }
  }

  bool closeQuery() override { return events_.closeQuery(); }

  bool systemCommand(unsigned command) override {
    if (command == kAboutCommand) {
      events_.systemCommand(static_cast<int>(command));
      return true;
    }
    if ((command & 0xFFF0U) == SC_MINIMIZE && window_ != nullptr) {
      ::ShowWindow(window_, SW_MINIMIZE);
      events_.minimized();
      return true;
    }
    return false;
  }

  void timer(DialogTimer which) { events_.timerElapsed(which); }

 private:
  DialogForm& form_;
  DialogEvents& events_;
  HWND window_ = nullptr;
};

// The view's windows are made when the dialog is first needed (shown,
// bound, read), not when its form is loaded: a run loads every wizard page
// at start-up, and making their windows takes most of the time to the first
// page. Until then the surface has no window, and the timers started keep
// their periods to start with it.
class Surface final : public DialogSurface {
 public:
  Surface(DialogForm& form, DialogEvents& events, Win32DialogSurfaceFactory& factory)
      : form_(form), factory_(factory), bridge_(form, events) {}

  ~Surface() override {
    if (!view_) return;
    factory_.removeView(*view_);
    for (const UINT_PTR id : kTimerIds) ::KillTimer(view_->window(), id);
    ::RemovePropW(view_->window(), kSurfaceProperty);
  }

  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // --- Properties by name ------------------------------------------------------
  std::optional<std::string> readProperty(std::string_view component,
                                          std::string_view property) const override {
    return view().properties().readProperty(component, property);
  }
  PropertyWrite writeProperty(std::string_view component, std::string_view property,
                              std::string_view text) override {
    return view().properties().writeProperty(component, property, text);
  }

  // --- The form ----------------------------------------------------------------
  WindowValue window() const override { return view_ ? asValue(view_->window()) : 0; }
  std::string caption() const override { return view().caption(); }
  void setCaption(std::string_view caption) override { view().setCaption(caption); }

  FormBounds bounds() const override {
    RECT rect{};
    ::GetWindowRect(form(), &rect);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
  }

  void moveTo(int left, int top) override { view().moveTo(left, top); }
  void centreOnScreen() override { view().centreOnScreen(); }
  void show() override { ::ShowWindow(form(), SW_SHOW); }
  // A dialog without windows yet is hidden: asking about it makes none.
  void hide() override {
    if (view_) ::ShowWindow(view_->window(), SW_HIDE);
  }
  bool visible() const override { return view_ && ::IsWindowVisible(view_->window()) != FALSE; }
  bool minimized() const override { return view_ && ::IsIconic(view_->window()) != FALSE; }

  void focus() override {
    HWND focused = ::GetFocus();
    if (focused != nullptr && ::IsChild(form(), focused)) return;
    for (std::size_t i : orderedControls()) {
      if (ViewControl* control = controlAt(i);
          control != nullptr && control->tabStop() && control->focus()) {
        return;
      }
    }
    ::SetFocus(form());
  }

  void bringToTop() override { ::BringWindowToTop(form()); }
  void restore() override { ::SendMessageW(form(), WM_SYSCOMMAND, SC_RESTORE, 0); }
  void bringToForeground() override { ::SetForegroundWindow(form()); }
  void suspendDrawing() override { ::LockWindowUpdate(form()); }
  void resumeDrawing() override { ::LockWindowUpdate(nullptr); }

  void prepareSystemMenu(std::string_view aboutText) override {
    ::GetSystemMenu(form(), TRUE);
    HMENU menu = ::GetSystemMenu(form(), FALSE);
    if (menu == nullptr) return;
    ::EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu, MF_STRING, kAboutCommand, widen(aboutText).c_str());
  }

  void startTimer(DialogTimer timer, unsigned milliseconds) override {
    if (!view_) {
      pendingTimers_[static_cast<std::size_t>(timer)] = milliseconds;
      return;
    }
    ::SetTimer(view_->window(), timerId(timer), milliseconds, &Surface::timerElapsed);
  }
  void stopTimer(DialogTimer timer) override {
    pendingTimers_[static_cast<std::size_t>(timer)].reset();
    if (view_) ::KillTimer(view_->window(), timerId(timer));
  }

  std::optional<std::size_t> popupMenu(ScreenPoint position,
                                       std::span<const PopupMenuItem> items) override {
    return factory_.pool().popup(form(), position, items);
  }

  // --- Every control -----------------------------------------------------------
  WindowValue controlWindow(ControlIndex control) const override {
    ViewControl* found = controlAt(control);
    return found != nullptr ? asValue(found->window()) : 0;
  }
  bool enabled(ControlIndex control) const override {
    ViewControl* found = controlAt(control);
    return found != nullptr && found->enabled();
  }
  void setEnabled(ControlIndex control, bool enabled) override {
    writeProperty(nameOf(control), "Enabled", enabled ? "True" : "False");
  }
  bool setFocus(ControlIndex control) override {
    ViewControl* found = controlAt(control);
    return found != nullptr && found->focus();
  }

  // --- Texts -------------------------------------------------------------------------
  std::string text(ControlIndex control) const override {
    auto* found = capability<TextControl>(control);
    return found != nullptr ? found->text() : std::string();
  }
  void setText(ControlIndex control, std::string_view text) override {
    if (auto* found = capability<TextControl>(control)) {
      found->setText(text);
      form_.components()[control].setDisplayText(text);
    }
  }
  void setReadOnly(ControlIndex control, bool readOnly) override {
    if (auto* edit = capability<EditableControl>(control)) edit->setReadOnly(readOnly);
    if (auto* tree = capability<TreeControl>(control)) tree->setReadOnly(readOnly);
  }
  int selectionLength(ControlIndex control) const override {
    auto* edit = capability<EditableControl>(control);
    return edit != nullptr ? edit->selectionLength() : 0;
  }

  // --- Memo and rich edit ------------------------------------------------------------
  bool loadRichTextFile(ControlIndex control, const std::string& path) override {
    auto* rich = capability<RichTextControl>(control);
    return rich != nullptr && rich->loadRichText(path);
  }
  void showBothScrollBars(ControlIndex control) override {
    writeProperty(nameOf(control), "ScrollBars", "ssBoth");
    ViewControl* found = controlAt(control);
    if (found == nullptr) return;
    HWND edit = found->window();
    const LONG style = ::GetWindowLongW(edit, GWL_STYLE);
    ::SetWindowLongW(edit, GWL_STYLE, style | WS_HSCROLL | WS_VSCROLL);
    ::ShowScrollBar(edit, SB_BOTH, TRUE);
    ::SetWindowPos(edit, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  bool hasVerticalScrollBar(ControlIndex control) const override {
    auto* scrolling = capability<ScrollingTextControl>(control);
    return scrolling != nullptr && scrolling->hasVerticalScrollBar();
  }
  ScrollInfo verticalScrollInfo(ControlIndex control) const override {
    auto* scrolling = capability<ScrollingTextControl>(control);
    if (scrolling == nullptr) return {};
    const VerticalScroll scroll = scrolling->verticalScroll();
    return {scroll.minimum, scroll.maximum, scroll.page, scroll.position};
  }
  void watchVerticalScroll(ControlIndex control, bool watch) override {
    if (auto* scrolling = capability<ScrollingTextControl>(control))
      scrolling->watchScrolling(watch);
  }

  // --- Lists -------------------------------------------------------------------------
  std::vector<std::string> items(ControlIndex control) const override {
    auto* list = capability<ItemListControl>(control);
    return list != nullptr ? list->items() : std::vector<std::string>();
  }
  void setItems(ControlIndex control, const std::vector<std::string>& items) override {
    if (auto* list = capability<ItemListControl>(control)) {
      list->setItems(items);
      form_.components()[control].setItems(items);
    }
  }
  std::vector<std::size_t> selectedItems(ControlIndex control) const override {
    std::vector<std::size_t> selected;
    if (auto* list = capability<ItemListControl>(control)) {
      for (int item : list->selectedItems()) {
        if (item >= 0) selected.push_back(static_cast<std::size_t>(item));
      }
    }
    return selected;
  }
  void selectItem(ControlIndex control, std::optional<std::size_t> item) override {
    if (auto* list = capability<ItemListControl>(control)) {
      list->setItemIndex(item ? static_cast<int>(*item) : -1);
    }
  }
  std::vector<bool> itemChecks(ControlIndex control) const override {
    std::vector<bool> checks;
    auto* list = capability<ItemListControl>(control);
    auto* checkList = capability<CheckListControl>(control);
    if (list == nullptr || checkList == nullptr) return checks;
    const std::size_t count = list->items().size();
    for (std::size_t i = 0; i < count; ++i) {
      checks.push_back(checkList->itemChecked(static_cast<int>(i)));
    }
    return checks;
  }
  void setItemChecks(ControlIndex control, const std::vector<bool>& checks) override {
    if (auto* checkList = capability<CheckListControl>(control)) {
      for (std::size_t i = 0; i < checks.size(); ++i) {
        checkList->setItemChecked(static_cast<int>(i), checks[i]);
      }
    }
  }

  // --- Check box, radio button ----------------------------------------------------
  bool checked(ControlIndex control) const override {
    auto* check = capability<CheckControl>(control);
    return check != nullptr && check->checked();
  }
  void setChecked(ControlIndex control, bool checked) override {
    if (auto* check = capability<CheckControl>(control)) check->setChecked(checked);
  }

  // --- Progress bar, gauge, track bar ----------------------------------------------
  ProgressValues progress(ControlIndex control) const override {
    auto* range = capability<RangeControl>(control);
    if (range == nullptr) return {};
    return {range->minimum(), range->maximum(), range->position()};
  }
  void setProgress(ControlIndex control, const ProgressValues& values) override {
    if (auto* range = capability<RangeControl>(control)) {
      range->setRange(values.minimum, values.maximum);
      range->setPosition(values.position);
    }
  }
  bool marquee(ControlIndex control) const override {
    auto* bar = capability<MarqueeControl>(control);
    return bar != nullptr && bar->marquee();
  }
  void setMarquee(ControlIndex control, bool on) override {
    if (auto* bar = capability<MarqueeControl>(control)) bar->setMarquee(on);
  }

  // --- Tree view ------------------------------------------------------------------
  std::vector<SurfaceTreeNode> treeNodes(ControlIndex control) const override {
    std::vector<SurfaceTreeNode> nodes;
    auto* tree = capability<TreeControl>(control);
    if (tree == nullptr) return nodes;
    for (const auto& [node, parent] : displayOrder(*tree)) {
      nodes.push_back({tree->nodeText(node), tree->nodeImage(node), parent});
    }
    return nodes;
  }
  void setTreeNodes(ControlIndex control, const std::vector<SurfaceTreeNode>& nodes,
                    TreeImages images) override {
    auto* tree = capability<TreeControl>(control);
    if (tree == nullptr) return;
    if (images == TreeImages::kComponentStates) {
      tree->showStateImages(factory_.pool().componentStateImages(tree->stateImageSize()));
    }
    tree->clearNodes();
    std::vector<TreeNode> made;
    for (const SurfaceTreeNode& node : nodes) {
      const TreeNode parent =
          node.parent && *node.parent < made.size() ? made[*node.parent] : TreeNode{0};
      made.push_back(tree->addNode(parent, node.text, node.image));
    }
  }
  void setTreeNodeText(ControlIndex control, std::size_t node, std::string_view text) override {
    auto* tree = capability<TreeControl>(control);
    if (const TreeNode found = tree != nullptr ? nodeAt(*tree, node) : 0; found != 0) {
      tree->setNodeText(found, text);
    }
  }
  void setTreeNodeImage(ControlIndex control, std::size_t node, int image) override {
    auto* tree = capability<TreeControl>(control);
    if (const TreeNode found = tree != nullptr ? nodeAt(*tree, node) : 0; found != 0) {
      tree->setNodeImage(found, image);
    }
  }
  std::optional<std::size_t> selectedTreeNode(ControlIndex control) const override {
    auto* tree = capability<TreeControl>(control);
    if (tree == nullptr) return std::nullopt;
    const TreeNode selected = tree->selectedNode();
    const auto order = displayOrder(*tree);
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (order[i].first == selected) return i;
    }
    return std::nullopt;
  }
  void selectTreeNode(ControlIndex control, std::size_t node) override {
    auto* tree = capability<TreeControl>(control);
    if (const TreeNode found = tree != nullptr ? nodeAt(*tree, node) : 0; found != 0) {
      tree->selectNode(found);
    }
  }
  void expandAllTreeNodes(ControlIndex control) override {
    if (auto* tree = capability<TreeControl>(control)) tree->expandAll();
  }
  void keepSelectionVisible(ControlIndex control) override {
    writeProperty(nameOf(control), "HideSelection", "False");
    if (ViewControl* found = controlAt(control)) {
      HWND window = found->window();
      ::SetWindowLongW(window, GWL_STYLE, ::GetWindowLongW(window, GWL_STYLE) | TVS_SHOWSELALWAYS);
    }
  }
  ScreenPoint treeNodeCorner(ControlIndex control, std::size_t node) const override {
    auto* tree = capability<TreeControl>(control);
    const TreeNode found = tree != nullptr ? nodeAt(*tree, node) : 0;
    if (found == 0) return {};
    const std::optional<RECT> rect = tree->nodeScreenRect(found);
    return rect ? ScreenPoint{rect->right, rect->bottom} : ScreenPoint{};
  }

  // --- Folder and file controls -------------------------------------------------------
  std::string folder(ControlIndex control) const override {
    auto* found = capability<FolderControl>(control);
    return found != nullptr ? found->folder() : std::string();
  }
  void setFolder(ControlIndex control, const std::string& folder) override {
    if (auto* found = capability<FolderControl>(control)) found->setFolder(folder);
  }
  std::string selectedPath(ControlIndex control) const override {
    if (auto* files = capability<FileListControl>(control)) return files->fileName();
    auto* found = capability<FolderControl>(control);
    return found != nullptr ? found->selectedPath() : std::string();
  }
  void selectFile(ControlIndex control, const std::string& path) override {
    if (auto* files = capability<FileListControl>(control)) files->setFileName(path);
  }

  // --- HTML viewer ------------------------------------------------------------------
  bool loadHtmlFile(ControlIndex control, const std::string& path) override {
    auto* page = capability<PageViewerControl>(control);
    return page != nullptr && page->loadPage(path);
  }
  void loadHtmlText(ControlIndex control, std::string_view html) override {
    if (auto* page = capability<PageViewerControl>(control)) page->showHtml(html);
  }
  std::string htmlFile(ControlIndex control) const override {
    auto* page = capability<PageViewerControl>(control);
    return page != nullptr ? page->pageFile() : std::string();
  }
  std::string htmlTitle(ControlIndex control) const override {
    auto* page = capability<PageViewerControl>(control);
    return page != nullptr ? page->pageTitle() : std::string();
  }
  std::string resolveHtmlLink(ControlIndex control, std::string_view link) const override {
    auto* page = capability<PageViewerControl>(control);
    return page != nullptr ? page->resolveLink(link) : std::string(link);
  }

  // --- Animation ----------------------------------------------------------------------
  bool startAnimation(ControlIndex control) override {
    auto* animation = capability<AnimationControl>(control);
    return animation != nullptr && animation->startAnimation();
  }

 private:
  HWND form() const { return view().window(); }

  // The view, made on first need. Reads make it too, so that a value read
  // before the first display is the one the window then shows.
  DialogView& view() const {
    if (!view_) {
      std::unique_ptr<DialogView> made = DialogView::create(form_, bridge_);
      HWND window = made->window();
      bridge_.setWindow(window);
      ::SetPropW(window, kSurfaceProperty, const_cast<Surface*>(this));
      factory_.addView(*made);
      view_ = std::move(made);
      for (std::size_t i = 0; i < pendingTimers_.size(); ++i) {
        if (const std::optional<unsigned> period = std::exchange(pendingTimers_[i], std::nullopt)) {
          ::SetTimer(window, kTimerIds[i], *period, &Surface::timerElapsed);
        }
      }
    }
    return *view_;
  }

  std::string nameOf(ControlIndex control) const {
    return control < form_.components().size() ? form_.components()[control].name() : std::string();
  }

  ViewControl* controlAt(ControlIndex control) const {
    if (control >= form_.components().size()) return nullptr;
    return view().control(form_.components()[control].name());
  }

  template <class Capability>
  Capability* capability(ControlIndex control) const {
    return as<Capability>(controlAt(control));
  }

  // Every windowed control, parents before children, each level in tab order.
  std::vector<std::size_t> orderedControls() const {
    std::vector<std::size_t> ordered;
    std::vector<int> parents{kOnForm};
    while (!parents.empty()) {
      const int parent = parents.front();
      parents.erase(parents.begin());
      for (std::size_t i : form_.tabOrder(parent)) {
        ordered.push_back(i);
        if (form_.components()[i].kindInfo().container) parents.push_back(static_cast<int>(i));
      }
    }
    return ordered;
  }

  // The nodes of a tree in display order, each with the index of its parent.
  static std::vector<std::pair<TreeNode, std::optional<std::size_t>>> displayOrder(
      const TreeControl& tree) {
    std::vector<std::pair<TreeNode, std::optional<std::size_t>>> order;
    const auto visit = [&](const auto& self, TreeNode parent,
                           std::optional<std::size_t> parentIndex) -> void {
      for (TreeNode child : tree.childNodes(parent)) {
        order.emplace_back(child, parentIndex);
        self(self, child, order.size() - 1);
      }
    };
    visit(visit, 0, std::nullopt);
    return order;
  }

  static TreeNode nodeAt(const TreeControl& tree, std::size_t index) {
    const auto order = displayOrder(tree);
    return index < order.size() ? order[index].first : 0;
  }

  static UINT_PTR timerId(DialogTimer timer) { return kTimerIds[static_cast<std::size_t>(timer)]; }

  static void CALLBACK timerElapsed(HWND window, UINT, UINT_PTR id, DWORD) {
    auto* surface = static_cast<Surface*>(::GetPropW(window, kSurfaceProperty));
    if (surface == nullptr) return;
    surface->bridge_.timer(id == kTimerIds[0] ? DialogTimer::kProgress : DialogTimer::kPageRefresh);
  }

  DialogForm& form_;
  Win32DialogSurfaceFactory& factory_;
  // Mutable: a const read may be the dialog's first need of its windows.
  mutable EventBridge bridge_;
  mutable std::unique_ptr<DialogView> view_;
  mutable std::array<std::optional<unsigned>, 2> pendingTimers_;  // by DialogTimer, until view_
};

}  // namespace

std::unique_ptr<DialogSurface> Win32DialogSurfaceFactory::createSurface(DialogForm& form,
                                                                        DialogEvents& events) {
  return std::make_unique<Surface>(form, events, *this);
}

bool Win32DialogSurfaceFactory::preTranslateMessage(MSG& message) {
  // By index: a key's handling may show a dialog whose view is made then.
  for (std::size_t i = 0; i < views_.size(); ++i) {
    if (views_[i]->preTranslateMessage(message)) return true;
  }
  return false;
}

void Win32DialogSurfaceFactory::addView(DialogView& view) { views_.push_back(&view); }

void Win32DialogSurfaceFactory::removeView(const DialogView& view) { std::erase(views_, &view); }

}  // namespace brennic::ui

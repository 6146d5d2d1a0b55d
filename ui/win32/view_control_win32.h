// One control of a shown dialog: the window (or windows) made for one
// component of the form model, and the operations the runtime needs on it.
// Every kind derives from ViewControl; what a kind can do beyond the common
// operations it offers through the capability interfaces below, found with
// `as<Interface>(control)`.
#pragma once

#include <windows.h>
// The common controls' notification structures build on <windows.h>.
#include <commctrl.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/model/dialog_form.h"
#include "ui/model/dialog_layout.h"
#include "ui/win32/dialog_view_events.h"
#include "ui/win32/view_style_win32.h"

namespace brennic::ui {

class ViewControl;

// What a control sees of the view that owns it.
class ViewContext {
 public:
  virtual DialogForm& model() = 0;
  virtual int dpi() const = 0;
  virtual int designDpi() const = 0;
  virtual ViewStyles& styles() = 0;
  virtual HWND formWindow() const = 0;
  virtual DialogEventSink& sink() = 0;
  // Reports user input to the sink; dropped while a change is made through
  // the view's operations (see QuietChange) or while the view is built.
  virtual void report(const ControlEvent& event) = 0;
  virtual bool quiet() const = 0;
  virtual void beginQuiet() = 0;
  virtual void endQuiet() = 0;
  // The control whose window (or one of whose inner windows) this is.
  virtual ViewControl* controlOf(HWND window) = 0;
  virtual ViewControl* controlAt(std::size_t index) = 0;
  virtual ViewControl* controlNamed(std::string_view name) = 0;
  virtual void registerWindow(HWND window, ViewControl* control) = 0;
  // Handles what a child window tells its parent (commands, notifications,
  // colours, owner drawing); containers pass these on from their children.
  virtual std::optional<LRESULT> childMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // Lays the children of a container out again (after its size changed).
  virtual void layoutChildrenOf(ViewControl& container) = 0;
  // The form's window region changed (a form shape).
  virtual void setFormRegion(HRGN region) = 0;

 protected:
  ~ViewContext() = default;
};

// Marks a change the view makes itself: the notifications its windows send
// meanwhile are not reported as user input.
class QuietChange {
 public:
  explicit QuietChange(ViewContext& view) : view_(view) { view_.beginQuiet(); }
  ~QuietChange() { view_.endQuiet(); }
  QuietChange(const QuietChange&) = delete;
  QuietChange& operator=(const QuietChange&) = delete;

 private:
  ViewContext& view_;
};

class ViewControl {
 public:
  ViewControl(ViewContext& view, std::size_t index);
  virtual ~ViewControl();
  ViewControl(const ViewControl&) = delete;
  ViewControl& operator=(const ViewControl&) = delete;

  std::size_t index() const { return index_; }
  const DialogComponent& component() const;
  const std::string& name() const { return component().name(); }
  ControlKind kind() const { return component().kind(); }
  // The control's own window.
  HWND window() const { return window_; }
  // Where its child controls are created (containers only).
  virtual HWND childParent() const { return nullptr; }

  // Makes the window(s) as children of `parent`, placed at their scaled
  // designed rectangle; the view shows the form when the runtime asks.
  virtual void create(HWND parent) = 0;
  // Runs once every control exists: links to other controls by name.
  virtual void connect() {}
  // Removes the name properties before the windows are destroyed.
  void detach();

  // --- Layout ---------------------------------------------------------------
  // The designed rectangle in the parent's client coordinates (design pixels).
  virtual LayoutRect designedRect() const;
  virtual Align layoutAlign() const;
  Anchors layoutAnchors() const;
  // The part of the client area that aligned children fill.
  virtual LayoutRect alignArea(const LayoutRect& client) const { return client; }
  // A size the control takes by itself (an auto-sized label), given the
  // rectangle the layout gave it.
  virtual std::optional<LayoutRect> autoSized(const LayoutRect& placed) const {
    (void)placed;
    return std::nullopt;
  }
  // The window was moved or sized by the layout.
  virtual void placed() {}

  // --- Font and colour ------------------------------------------------------
  // Font and colours from the model at the view's scale; run at creation, on
  // a change of the screen's dots per inch and when a rule changes them.
  virtual void applyStyle();
  HFONT font() const;
  COLORREF textColor() const;
  COLORREF backColor() const;
  virtual bool transparent() const { return false; }
  // WM_CTLCOLOR* for one of the control's windows.
  virtual HBRUSH colorMessage(HDC dc, HWND window);

  // --- Notifications a parent passes on -------------------------------------
  virtual void command(WORD code, HWND from) {
    (void)code;
    (void)from;
  }
  virtual LRESULT notify(const NMHDR& header) {
    (void)header;
    return 0;
  }
  virtual void scrolled(WORD code) { (void)code; }
  virtual bool drawItem(const DRAWITEMSTRUCT& item) {
    (void)item;
    return false;
  }
  virtual bool measureItem(MEASUREITEMSTRUCT& item) {
    (void)item;
    return false;
  }

  // Messages of the control's own windows: own window classes, and standard
  // windows the control subclassed. Nothing: the window's ordinary handling.
  virtual std::optional<LRESULT> message(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // --- Common operations -------------------------------------------------------
  bool enabled() const;
  virtual void setEnabled(bool enabled);
  bool visible() const;
  virtual void setVisible(bool visible);
  // Gives the control the keyboard focus; false when it cannot take it.
  virtual bool focus();
  bool focused() const;
  // True for controls the Tab key stops at.
  virtual bool tabStop() const;

 protected:
  // Names the window for the UI driver and lets the view find the control
  // from it. With `route`, the window's messages pass through message().
  void attach(HWND window, bool route);
  // Another window of the control (a combo box's edit) whose messages pass
  // through message().
  void route(HWND window);
  // Creates a window of a class the view registered (view_window_class_win32.h),
  // or of a system class, at the control's scaled designed rectangle.
  HWND createWindow(HWND parent, const wchar_t* className, std::string_view text, DWORD style,
                    DWORD extendedStyle = 0);
  // The component's window styles shared by every kind: visible, enabled, tab stop.
  DWORD commonStyle() const;
  int scaled(int designPixels) const;
  // Invalidates the control and what lies under it (a transparent control
  // shows its parent's background).
  void repaint();

  ViewContext& view_;

 private:
  std::size_t index_;
  HWND window_ = nullptr;
  std::vector<HWND> routed_;
};

// --- Capabilities ----------------------------------------------------------

// Caption or text as the runtime's text refresh shows it.
class TextControl {
 public:
  virtual std::string text() const = 0;
  virtual void setText(std::string_view text) = 0;

 protected:
  ~TextControl() = default;
};

class ItemListControl {
 public:
  virtual std::vector<std::string> items() const = 0;
  virtual void setItems(const std::vector<std::string>& items) = 0;
  // The focused or only selected item, -1 for none.
  virtual int itemIndex() const = 0;
  virtual void setItemIndex(int index) = 0;
  // Every selected item (several in a multi-select list).
  virtual std::vector<int> selectedItems() const = 0;

 protected:
  ~ItemListControl() = default;
};

enum class CheckState : std::uint8_t { kUnchecked, kChecked, kGrayed };

class CheckControl {
 public:
  virtual CheckState checkState() const = 0;
  virtual void setCheckState(CheckState state) = 0;
  bool checked() const { return checkState() == CheckState::kChecked; }
  void setChecked(bool checked) {
    setCheckState(checked ? CheckState::kChecked : CheckState::kUnchecked);
  }

 protected:
  ~CheckControl() = default;
};

class CheckListControl {
 public:
  virtual bool itemChecked(int index) const = 0;
  virtual void setItemChecked(int index, bool checked) = 0;

 protected:
  ~CheckListControl() = default;
};

class RangeControl {
 public:
  virtual std::int64_t minimum() const = 0;
  virtual std::int64_t maximum() const = 0;
  virtual std::int64_t position() const = 0;
  virtual void setRange(std::int64_t minimum, std::int64_t maximum) = 0;
  virtual void setPosition(std::int64_t position) = 0;

 protected:
  ~RangeControl() = default;
};

// A progress bar that can show an endless running block instead.
class MarqueeControl {
 public:
  virtual bool marquee() const = 0;
  virtual void setMarquee(bool on) = 0;

 protected:
  ~MarqueeControl() = default;
};

class EditableControl {
 public:
  virtual bool readOnly() const = 0;
  virtual void setReadOnly(bool readOnly) = 0;
  // 0 for no limit.
  virtual std::int64_t maxLength() const = 0;
  virtual void setMaxLength(std::int64_t length) = 0;
  // How many characters are selected (a masked edit selects the one at the
  // caret, none when the caret has passed its last place).
  virtual int selectionLength() const = 0;

 protected:
  ~EditableControl() = default;
};

struct VerticalScroll {
  int minimum = 0;
  int maximum = 0;
  int page = 0;
  int position = 0;
};

// Multi-line texts: their vertical scroll state, and whether scrolling is
// reported (kScrolled) for a watched memo or rich edit.
class ScrollingTextControl {
 public:
  virtual bool hasVerticalScrollBar() const = 0;
  virtual VerticalScroll verticalScroll() const = 0;
  virtual void watchScrolling(bool watch) = 0;

 protected:
  ~ScrollingTextControl() = default;
};

class RichTextControl {
 public:
  // Loads a rich text file (or a plain one); false when it cannot be read.
  virtual bool loadRichText(const std::string& file) = 0;

 protected:
  ~RichTextControl() = default;
};

// The file-system controls: a folder list, file list, drive box or shell
// control shows a folder (a drive box: the drive's root "C:\").
class FolderControl {
 public:
  virtual std::string folder() const = 0;
  // False when the folder does not exist (nothing changes then). A drive box
  // takes the path's drive.
  virtual bool setFolder(const std::string& path) = 0;
  // The selected entry's full path (a file, or a folder of a shell list);
  // the folder itself where nothing else can be selected.
  virtual std::string selectedPath() const { return folder(); }

 protected:
  ~FolderControl() = default;
};

class FileListControl {
 public:
  // The selected file's full path, or empty.
  virtual std::string fileName() const = 0;
  // Shows the file's folder and selects the file; false when it does not exist.
  virtual bool setFileName(const std::string& path) = 0;
  virtual std::string mask() const = 0;
  virtual void setMask(const std::string& mask) = 0;

 protected:
  ~FileListControl() = default;
};

using TreeNode = std::uintptr_t;  // 0: none (or the root, as a parent)

class TreeControl {
 public:
  virtual void clearNodes() = 0;
  // A node as the last child of `parent` (0: a top node), showing `image`
  // (as image and selected image; -1 for none).
  virtual TreeNode addNode(TreeNode parent, std::string_view text, int image) = 0;
  virtual std::vector<TreeNode> childNodes(TreeNode parent) const = 0;
  virtual TreeNode parentNode(TreeNode node) const = 0;
  virtual std::string nodeText(TreeNode node) const = 0;
  virtual void setNodeText(TreeNode node, std::string_view text) = 0;
  virtual int nodeImage(TreeNode node) const = 0;
  virtual void setNodeImage(TreeNode node, int image) = 0;
  virtual TreeNode selectedNode() const = 0;
  virtual void selectNode(TreeNode node) = 0;
  virtual void expandAll() = 0;
  // The node's rectangle on the screen (its text), nothing when hidden.
  virtual std::optional<RECT> nodeScreenRect(TreeNode node) const = 0;
  // The node at a screen point, and whether the point lies on its icon.
  virtual TreeNode nodeAt(POINT screen, bool* onIcon) const = 0;
  // The side of the square state images at the tree's dots per inch, and
  // showing such images (the component tree's: 0 not selected, 1 selected);
  // the tree does not own them.
  [[nodiscard]] virtual int stateImageSize() const = 0;
  virtual void showStateImages(HIMAGELIST images) = 0;
  virtual bool readOnly() const = 0;
  virtual void setReadOnly(bool readOnly) = 0;

 protected:
  ~TreeControl() = default;
};

// The page viewer.
class PageViewerControl {
 public:
  // Shows a page file; false when it cannot be read (the page stays).
  virtual bool loadPage(const std::string& file) = 0;
  // Shows a page given as text (the placeholder of a missing page).
  virtual void showHtml(std::string_view html) = 0;
  // The file shown (empty for a text) and the page's title.
  virtual std::string pageFile() const = 0;
  virtual std::string pageTitle() const = 0;
  // A link's address resolved against the shown page's folder (a path for
  // local links, the address itself otherwise).
  virtual std::string resolveLink(std::string_view url) const = 0;

 protected:
  ~PageViewerControl() = default;
};

// An animation control.
class AnimationControl {
 public:
  // Opens the designed clip and starts it; false when it cannot.
  virtual bool startAnimation() = 0;
  virtual void stopAnimation() = 0;

 protected:
  ~AnimationControl() = default;
};

template <class Capability>
Capability* as(ViewControl* control) {
  return dynamic_cast<Capability*>(control);
}

}  // namespace brennic::ui

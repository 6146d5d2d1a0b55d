// The live side of one dialog: the interface through which the dialog
// runtime reads and changes the controls of a dialog on screen and receives
// what the user does with them. The Win32 view implements it over real
// windows built from the form model; native tests implement it in memory.
//
// Controls are named by their index in DialogForm::components() (the form
// itself has its own calls). A call that does not apply to the control's kind
// does nothing and reads as empty, zero or false; the runtime only makes the
// calls that the kind supports (listed beside each group). Texts are engine
// text (system code page); multi-line texts use CR LF between lines.
//
// A surface is created hidden, with every control as the definition places
// it, and lives until the runtime frees the dialog. A surface may make its
// windows only when a call first needs them (a dialog loaded but never shown
// costs no windows): until then window() is 0, visible() and minimized() are
// false, hide() does nothing, and a timer started runs once the windows
// exist. The view creates the dialog window with WS_EX_APPWINDOW (each
// dialog its own taskbar button), without a Close command that works (the
// runtime refuses every close it has not allowed), and keeps the window
// handle from then on for the whole life of the surface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/model/dialog_property_access.h"
#include "ui/runtime/wizard_window_state.h"

namespace brennic::ui {

class DialogForm;

// An index into DialogForm::components().
using ControlIndex = std::size_t;

struct ScreenPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The form's window rectangle in screen pixels.
struct FormBounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const FormBounds&, const FormBounds&) = default;
};

// A progress bar's, gauge's or track bar's range and position.
struct ProgressValues {
  std::int64_t minimum = 0;
  std::int64_t maximum = 100;
  std::int64_t position = 0;
  friend bool operator==(const ProgressValues&, const ProgressValues&) = default;
};

// The vertical scroll information of a memo or rich edit (SIF_ALL).
struct ScrollInfo {
  int minimum = 0;
  int maximum = 0;
  int page = 0;
  int position = 0;
  friend bool operator==(const ScrollInfo&, const ScrollInfo&) = default;
};

// One node of a tree view, in display order (parents before their children,
// siblings in order); `parent` is the index of the parent node in the same
// list.
struct SurfaceTreeNode {
  std::string text;
  int image = 0;  // shown both as image and as selected image
  std::optional<std::size_t> parent;
  friend bool operator==(const SurfaceTreeNode&, const SurfaceTreeNode&) = default;
};

// The images a tree view's nodes index.
enum class TreeImages : std::uint8_t {
  kDesigned,         // the tree's own images, as designed
  kComponentStates,  // the component tree's: 0 not selected, 1 selected
};

// One item of a popup menu. Hidden items take no place in the menu but keep
// their index in the list.
struct PopupMenuItem {
  std::string text;  // "&" marks the mnemonic; empty with `separator`
  bool separator = false;
  bool visible = true;
};

// The dialog's two timers.
enum class DialogTimer : std::uint8_t {
  kProgress,     // every 1000 ms while a dialog form lives
  kPageRefresh,  // an HTML page's meta refresh
};

// The system menu command of the dialog's "About" item.
inline constexpr int kAboutCommand = 1025;
// The context-menu key (VK_APPS).
inline constexpr int kContextMenuKey = 93;

// What the user does with a dialog, reported by the surface on the thread
// that owns the dialog, while the runtime handles window messages. Events
// may also follow changes the runtime makes itself (a text set, a check
// box checked); the runtime tells them apart.
class DialogEvents {
 public:
  virtual ~DialogEvents() = default;

  // A click: buttons of every kind, labels, images, a mouse button released
  // over a shape, a check box or radio button toggled, an item of a list
  // box, combo box (selection made) or check list box clicked.
  virtual void controlClicked(ControlIndex control) = 0;
  // A value changed: the text of an edit, mask edit, memo, rich edit or combo
  // box (typed); a track bar's position; the selected node of a tree view;
  // the folder of a directory list box, shell tree or shell combo; the
  // selected file of a file list box; the drive of a drive combo box; the
  // state of a shell list's item while an item is selected.
  virtual void controlChanged(ControlIndex control) = 0;
  // A key released in a mask edit or tree view (virtual-key code).
  virtual void keyReleased(ControlIndex control, int virtualKey) = 0;
  // A mouse button released over the icon of a tree view's node (that node
  // is then the selected one), at this screen position.
  virtual void treeIconMouseUp(ControlIndex control, ScreenPoint position) = 0;
  // The check of an item of a check list box toggled by the user.
  virtual void checkListItemToggled(ControlIndex control) = 0;
  // A watched memo or rich edit (watchVerticalScroll) handled a vertical
  // scroll or mouse-wheel message; reported after the ordinary handling.
  virtual void watchedControlScrolled(ControlIndex control) = 0;
  // A link of an HTML page clicked. Returns true when the runtime handled it;
  // otherwise the viewer follows it itself.
  virtual bool hotSpotClicked(ControlIndex control, std::string_view url) = 0;
  // An HTML page asks to be replaced by `url` after `delaySeconds`.
  virtual void metaRefresh(ControlIndex control, int delaySeconds, std::string_view url) = 0;
  // The window is asked to close (Alt+F4, the close box); true allows it.
  virtual bool closeQuery() = 0;
  // A system menu command the runtime added (kAboutCommand).
  virtual void systemCommand(int command) = 0;
  // The dialog was minimized (SC_MINIMIZE carried out). The view hides the
  // engine's other windows that would show a second taskbar button, here and
  // whenever the dialog is activated.
  virtual void minimized() = 0;
  // A timer started with startTimer elapsed.
  virtual void timerElapsed(DialogTimer timer) = 0;
};

class DialogSurface : public DialogPropertyAccess {
 public:
  // --- Properties by name (DialogPropertyAccess) -----------------------------
  // Live values where a window holds them (Text, Caption, Checked, State,
  // ItemIndex, Items, Lines, Enabled, Visible, MaxLength, ReadOnly, Position,
  // Left, Top, Width, Height, TabOrder ...), the form model for the rest.
  // Writes change the window at once, including ScrollBars, HideSelection and
  // ReadOnly of the kinds that have them.

  // --- The form ----------------------------------------------------------------
  // 0 while the surface has made no windows.
  [[nodiscard]] virtual WindowValue window() const = 0;
  [[nodiscard]] virtual std::string caption() const = 0;
  virtual void setCaption(std::string_view caption) = 0;
  [[nodiscard]] virtual FormBounds bounds() const = 0;
  virtual void moveTo(int left, int top) = 0;
  virtual void centreOnScreen() = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  [[nodiscard]] virtual bool visible() const = 0;
  [[nodiscard]] virtual bool minimized() const = 0;
  // Gives the dialog the keyboard focus (the control that last had it, or the
  // first in tab order).
  virtual void focus() = 0;
  // Top of the Z order; SC_RESTORE; foreground window.
  virtual void bringToTop() = 0;
  virtual void restore() = 0;
  virtual void bringToForeground() = 0;
  // Stops and resumes drawing of the dialog window (LockWindowUpdate).
  virtual void suspendDrawing() = 0;
  virtual void resumeDrawing() = 0;
  // Resets the system menu, greys its Close item and appends a separator and
  // an item `aboutText` with the command kAboutCommand.
  virtual void prepareSystemMenu(std::string_view aboutText) = 0;
  // Timers need no windows: a surface without them yet starts the timer
  // when it makes them.
  virtual void startTimer(DialogTimer timer, unsigned milliseconds) = 0;
  virtual void stopTimer(DialogTimer timer) = 0;
  // Shows a popup menu at a screen position and returns the index of the item
  // chosen, or nothing when the menu was dismissed.
  virtual std::optional<std::size_t> popupMenu(ScreenPoint position,
                                               std::span<const PopupMenuItem> items) = 0;

  // --- Every control -----------------------------------------------------------
  [[nodiscard]] virtual WindowValue controlWindow(ControlIndex control) const = 0;
  [[nodiscard]] virtual bool enabled(ControlIndex control) const = 0;
  virtual void setEnabled(ControlIndex control, bool enabled) = 0;
  // Moves the keyboard focus to the control; false when it cannot take it.
  virtual bool setFocus(ControlIndex control) = 0;

  // --- Texts: Caption of labels, buttons, check boxes, radio buttons, panels,
  // group boxes, tab sheets, static texts and Flash frames; Text of edits,
  // mask edits, memos, rich edits (plain text) and combo boxes. ------------------
  [[nodiscard]] virtual std::string text(ControlIndex control) const = 0;
  virtual void setText(ControlIndex control, std::string_view text) = 0;
  // Memo, rich edit, tree view.
  virtual void setReadOnly(ControlIndex control, bool readOnly) = 0;
  // Mask edit: the length of the selection (0 once the caret has passed the
  // last position of the mask).
  [[nodiscard]] virtual int selectionLength(ControlIndex control) const = 0;

  // --- Memo and rich edit --------------------------------------------------------
  // Rich edit: loads a file as rich text when it is RTF, else as plain text.
  // False when it cannot be read.
  virtual bool loadRichTextFile(ControlIndex control, const std::string& path) = 0;
  // Rich edit: both scroll bars.
  virtual void showBothScrollBars(ControlIndex control) = 0;
  [[nodiscard]] virtual bool hasVerticalScrollBar(ControlIndex control) const = 0;
  [[nodiscard]] virtual ScrollInfo verticalScrollInfo(ControlIndex control) const = 0;
  // Reports watchedControlScrolled for this control from now on (or no more).
  virtual void watchVerticalScroll(ControlIndex control, bool watch) = 0;

  // --- Lists: list box, combo box, check list box ----------------------------------
  [[nodiscard]] virtual std::vector<std::string> items(ControlIndex control) const = 0;
  virtual void setItems(ControlIndex control, const std::vector<std::string>& items) = 0;
  // The selected items (a multi-select list box may have several).
  [[nodiscard]] virtual std::vector<std::size_t> selectedItems(ControlIndex control) const = 0;
  // Selects one item (none: clears the selection).
  virtual void selectItem(ControlIndex control, std::optional<std::size_t> item) = 0;
  // Check list box.
  [[nodiscard]] virtual std::vector<bool> itemChecks(ControlIndex control) const = 0;
  virtual void setItemChecks(ControlIndex control, const std::vector<bool>& checks) = 0;

  // --- Check box, radio button ------------------------------------------------------
  [[nodiscard]] virtual bool checked(ControlIndex control) const = 0;
  virtual void setChecked(ControlIndex control, bool checked) = 0;

  // --- Progress bar, gauge, track bar -------------------------------------------------
  [[nodiscard]] virtual ProgressValues progress(ControlIndex control) const = 0;
  // Sets range and position; the view clips nothing the runtime gave.
  virtual void setProgress(ControlIndex control, const ProgressValues& values) = 0;
  // Progress bar: the marquee style and its animation (100 ms steps).
  [[nodiscard]] virtual bool marquee(ControlIndex control) const = 0;
  virtual void setMarquee(ControlIndex control, bool on) = 0;

  // --- Tree view ---------------------------------------------------------------------
  [[nodiscard]] virtual std::vector<SurfaceTreeNode> treeNodes(ControlIndex control) const = 0;
  // Replaces every node; the images index `images`.
  virtual void setTreeNodes(ControlIndex control, const std::vector<SurfaceTreeNode>& nodes,
                            TreeImages images) = 0;
  virtual void setTreeNodeText(ControlIndex control, std::size_t node, std::string_view text) = 0;
  virtual void setTreeNodeImage(ControlIndex control, std::size_t node, int image) = 0;
  [[nodiscard]] virtual std::optional<std::size_t> selectedTreeNode(ControlIndex control) const = 0;
  virtual void selectTreeNode(ControlIndex control, std::size_t node) = 0;
  virtual void expandAllTreeNodes(ControlIndex control) = 0;
  // Keeps the selection drawn while the tree has no focus.
  virtual void keepSelectionVisible(ControlIndex control) = 0;
  // The screen position of the lower right corner of a node's row.
  [[nodiscard]] virtual ScreenPoint treeNodeCorner(ControlIndex control,
                                                   std::size_t node) const = 0;

  // --- Folder and file controls --------------------------------------------------------
  // The folder shown by a file list box, directory list box, shell tree,
  // shell list or shell combo, as the toolkit gives it: without a trailing
  // backslash except for a drive root ("C:\"); the drive root of a drive
  // combo box.
  [[nodiscard]] virtual std::string folder(ControlIndex control) const = 0;
  // Shows a folder; a drive combo box takes the drive of the path.
  virtual void setFolder(ControlIndex control, const std::string& folder) = 0;
  // File list box: the full path of the selected file; shell list: the path of
  // the selected item. Empty when nothing is selected.
  [[nodiscard]] virtual std::string selectedPath(ControlIndex control) const = 0;
  // File list box: shows the file's folder and selects the file.
  virtual void selectFile(ControlIndex control, const std::string& path) = 0;

  // --- HTML viewer ------------------------------------------------------------------
  virtual bool loadHtmlFile(ControlIndex control, const std::string& path) = 0;
  virtual void loadHtmlText(ControlIndex control, std::string_view html) = 0;
  // The file of the page shown (empty for a page given as text) and its title.
  [[nodiscard]] virtual std::string htmlFile(ControlIndex control) const = 0;
  [[nodiscard]] virtual std::string htmlTitle(ControlIndex control) const = 0;
  // A link's file part resolved against the page shown.
  [[nodiscard]] virtual std::string resolveHtmlLink(ControlIndex control,
                                                    std::string_view link) const = 0;

  // --- Animation ----------------------------------------------------------------------
  // Starts the animation; false when it cannot be played.
  virtual bool startAnimation(ControlIndex control) = 0;
};

// Builds the live surface of a loaded form. `form` and `events` outlive the
// surface; the surface reads the form's model and reports to `events`.
class DialogSurfaceFactory {
 public:
  virtual ~DialogSurfaceFactory() = default;
  virtual std::unique_ptr<DialogSurface> createSurface(DialogForm& form, DialogEvents& events) = 0;
};

}  // namespace brennic::ui

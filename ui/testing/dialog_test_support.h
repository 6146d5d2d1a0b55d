// In-memory dialogs and system for the dialog runtime's native tests: a
// surface that keeps every control's state in plain fields, built from the
// form model as the view would build windows, and a platform whose message
// loop plays the user's part from a queue of actions.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/model/dialog_form.h"
#include "ui/runtime/dialog_platform.h"
#include "ui/runtime/dialog_surface.h"

namespace brennic::ui::testing {

struct FakeControl {
  std::string text;
  std::vector<std::string> items;
  std::vector<std::size_t> selected;
  std::vector<bool> checks;
  bool checked = false;
  bool enabled = true;
  bool readOnly = false;
  int maxLength = 0;
  ProgressValues progress;
  bool marquee = false;
  std::vector<SurfaceTreeNode> nodes;
  std::optional<std::size_t> selectedNode;
  TreeImages images = TreeImages::kDesigned;
  bool expanded = false;
  bool selectionKeptVisible = false;
  std::string folder;
  std::string selectedPath;
  std::string richTextFile;
  bool bothScrollBars = false;
  bool verticalScrollBar = false;
  ScrollInfo scroll;
  bool watched = false;
  int selectionLength = 0;
  std::string htmlFile;
  std::string html;
  bool animating = false;
};

class FakeSurface final : public DialogSurface {
 public:
  FakeSurface(DialogForm& form, DialogEvents& events, WindowValue window);

  // The user's part: each changes the control and reports it as a window would.
  void click(std::string_view control);
  void type(std::string_view control, std::string_view text);
  void check(std::string_view control, bool on);
  void selectNode(std::string_view control, std::size_t node);
  void scrollTo(std::string_view control, int position);
  bool close() { return events.closeQuery(); }

  ControlIndex indexOf(std::string_view control) const;
  FakeControl& control(std::string_view name) { return controls[indexOf(name)]; }

  DialogForm& form;
  DialogEvents& events;
  std::vector<FakeControl> controls;
  std::string formCaption;
  FormBounds formBounds{0, 0, 400, 300};
  bool shown = false;
  bool isMinimized = false;
  int showCount = 0;
  std::optional<ControlIndex> focused;
  int drawingSuspended = 0;
  std::string aboutItem;
  std::map<DialogTimer, unsigned> timers;
  // Chooses an item of a popup menu; none: the menu is dismissed.
  std::function<std::optional<std::size_t>(const std::vector<PopupMenuItem>&)> choosePopupItem;

  // DialogPropertyAccess
  std::optional<std::string> readProperty(std::string_view component,
                                          std::string_view property) const override;
  PropertyWrite writeProperty(std::string_view component, std::string_view property,
                              std::string_view text) override;

  // DialogSurface
  WindowValue window() const override { return window_; }
  std::string caption() const override { return formCaption; }
  void setCaption(std::string_view caption) override { formCaption = caption; }
  FormBounds bounds() const override { return formBounds; }
  void moveTo(int left, int top) override;
  void centreOnScreen() override;
  void show() override;
  void hide() override { shown = false; }
  bool visible() const override { return shown; }
  bool minimized() const override { return isMinimized; }
  void focus() override {}
  void bringToTop() override {}
  void restore() override { isMinimized = false; }
  void bringToForeground() override {}
  void suspendDrawing() override { ++drawingSuspended; }
  void resumeDrawing() override { --drawingSuspended; }
  void prepareSystemMenu(std::string_view aboutText) override { aboutItem = aboutText; }
  void startTimer(DialogTimer timer, unsigned milliseconds) override {
    timers[timer] = milliseconds;
  }
  void stopTimer(DialogTimer timer) override { timers.erase(timer); }
  std::optional<std::size_t> popupMenu(ScreenPoint position,
                                       std::span<const PopupMenuItem> items) override;
  WindowValue controlWindow(ControlIndex control) const override;
  bool enabled(ControlIndex control) const override { return controls[control].enabled; }
  void setEnabled(ControlIndex control, bool enabled) override;
  bool setFocus(ControlIndex control) override;
  std::string text(ControlIndex control) const override { return controls[control].text; }
  void setText(ControlIndex control, std::string_view text) override;
  void setReadOnly(ControlIndex control, bool readOnly) override;
  int selectionLength(ControlIndex control) const override {
    return controls[control].selectionLength;
  }
  bool loadRichTextFile(ControlIndex control, const std::string& path) override;
  void showBothScrollBars(ControlIndex control) override;
  bool hasVerticalScrollBar(ControlIndex control) const override {
    return controls[control].verticalScrollBar;
  }
  ScrollInfo verticalScrollInfo(ControlIndex control) const override {
    return controls[control].scroll;
  }
  void watchVerticalScroll(ControlIndex control, bool watch) override {
    controls[control].watched = watch;
  }
  std::vector<std::string> items(ControlIndex control) const override {
    return controls[control].items;
  }
  void setItems(ControlIndex control, const std::vector<std::string>& items) override;
  std::vector<std::size_t> selectedItems(ControlIndex control) const override {
    return controls[control].selected;
  }
  void selectItem(ControlIndex control, std::optional<std::size_t> item) override;
  std::vector<bool> itemChecks(ControlIndex control) const override {
    return controls[control].checks;
  }
  void setItemChecks(ControlIndex control, const std::vector<bool>& checks) override {
    controls[control].checks = checks;
  }
  bool checked(ControlIndex control) const override { return controls[control].checked; }
  void setChecked(ControlIndex control, bool checked) override;
  ProgressValues progress(ControlIndex control) const override {
    return controls[control].progress;
  }
  void setProgress(ControlIndex control, const ProgressValues& values) override;
  bool marquee(ControlIndex control) const override { return controls[control].marquee; }
  void setMarquee(ControlIndex control, bool on) override { controls[control].marquee = on; }
  std::vector<SurfaceTreeNode> treeNodes(ControlIndex control) const override {
    return controls[control].nodes;
  }
  void setTreeNodes(ControlIndex control, const std::vector<SurfaceTreeNode>& nodes,
                    TreeImages images) override;
  void setTreeNodeText(ControlIndex control, std::size_t node, std::string_view text) override {
    controls[control].nodes.at(node).text = text;
  }
  void setTreeNodeImage(ControlIndex control, std::size_t node, int image) override {
    controls[control].nodes.at(node).image = image;
  }
  std::optional<std::size_t> selectedTreeNode(ControlIndex control) const override {
    return controls[control].selectedNode;
  }
  void selectTreeNode(ControlIndex control, std::size_t node) override;
  void expandAllTreeNodes(ControlIndex control) override { controls[control].expanded = true; }
  void keepSelectionVisible(ControlIndex control) override {
    controls[control].selectionKeptVisible = true;
  }
  ScreenPoint treeNodeCorner(ControlIndex, std::size_t node) const override {
    return {10, 20 * static_cast<int>(node + 1)};
  }
  std::string folder(ControlIndex control) const override { return controls[control].folder; }
  void setFolder(ControlIndex control, const std::string& folder) override;
  std::string selectedPath(ControlIndex control) const override {
    return controls[control].selectedPath;
  }
  void selectFile(ControlIndex control, const std::string& path) override;
  bool loadHtmlFile(ControlIndex control, const std::string& path) override;
  void loadHtmlText(ControlIndex control, std::string_view html) override;
  std::string htmlFile(ControlIndex control) const override { return controls[control].htmlFile; }
  std::string htmlTitle(ControlIndex control) const override;
  std::string resolveHtmlLink(ControlIndex control, std::string_view link) const override;
  bool startAnimation(ControlIndex control) override;

 private:
  WindowValue window_;
};

class FakeSurfaceFactory final : public DialogSurfaceFactory {
 public:
  std::unique_ptr<DialogSurface> createSurface(DialogForm& form, DialogEvents& events) override;
  // The newest surface of a definition file (N.dfm).
  FakeSurface& surfaceOf(std::string_view definition);
  std::vector<FakeSurface*> created;  // owned by the runtime; freed surfaces are not removed

 private:
  WindowValue nextWindow_ = 0x100;
};

class FakePlatform final : public DialogPlatform {
 public:
  // Each waiting step of a modal dialog carries out the next action; a dialog
  // that waits with none left is a test error (std::logic_error).
  std::deque<std::function<void()>> userActions;
  std::set<std::string> files;
  std::set<std::string> folders;
  std::optional<std::uint64_t> freeBytes;
  bool answerYes = false;
  std::optional<std::string> browseAnswer;
  std::vector<std::string> questions;
  std::vector<std::string> informations;
  std::vector<std::string> sounds;
  std::vector<std::string> programs;
  std::vector<std::string> shellOpened;
  std::string directory = "C:\\START";
  int pendingMessagePumps = 0;
  bool criticalErrorsSuppressed = false;
  bool flashPlays = false;
  std::vector<std::string> flashMovies;

  void processPendingMessages() override { ++pendingMessagePumps; }
  void handleOneMessage() override;
  bool fileExists(const std::string& path) const override { return files.contains(path); }
  bool folderExists(const std::string& path) const override;
  std::optional<std::uint64_t> freeBytesAvailable(const std::string&) const override {
    return freeBytes;
  }
  std::string currentDirectory() const override { return directory; }
  void setCurrentDirectory(const std::string& folder) override { directory = folder; }
  void suppressCriticalErrorBoxes() override { criticalErrorsSuppressed = true; }
  bool askYesNo(WindowValue, std::string_view text, std::string_view caption) override;
  void showInformation(WindowValue, std::string_view text, std::string_view caption) override;
  std::optional<std::string> browseForFolder(WindowValue) override { return browseAnswer; }
  void playSound(const std::string& file) override { sounds.push_back(file); }
  void startProgram(const std::string& file, const std::string& parameters) override {
    programs.push_back(file + "|" + parameters);
  }
  void openWithShell(const std::string& address) override { shellOpened.push_back(address); }
  bool playFlashMovie(WindowValue, const std::string& movie, const FlashSettings&) override;
  void stopFlashMovie(WindowValue) override {}
};

}  // namespace brennic::ui::testing

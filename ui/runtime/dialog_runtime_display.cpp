// Showing and hiding the wizard's dialogs: where a dialog opens, which one is
// on screen, the wait for the user's choice, and the way back from the
// notification area.
#include "script/path_text.h"
#include "script/run_context.h"
#include "script/variable_manager.h"
#include "ui/model/dialog_binding.h"
#include "ui/runtime/dialog_outcome.h"
#include "ui/runtime/dialog_runtime.h"
#include "ui/runtime/loaded_dialog.h"
#include "ui/runtime/wizard_window_state.h"

namespace brennic::ui {
namespace {

constexpr std::string_view kAboutItem = "About Brennic Wizard...";
constexpr std::string_view kWindowHandleVariable = "WINDOWHANDLE";

// Makes a folder the current directory and restores the previous one.
class CurrentDirectoryScope {
 public:
  CurrentDirectoryScope(DialogPlatform& platform, const std::string& folder)
      : platform_(platform), previous_(platform.currentDirectory()) {
    platform_.setCurrentDirectory(folder);
  }
  ~CurrentDirectoryScope() { platform_.setCurrentDirectory(previous_); }
  CurrentDirectoryScope(const CurrentDirectoryScope&) = delete;
  CurrentDirectoryScope& operator=(const CurrentDirectoryScope&) = delete;

 private:
  DialogPlatform& platform_;
  std::string previous_;
};

// Stops a window from drawing while the next dialog is bound (the binding
// changes many controls, each of which would repaint).
class DrawingSuspension {
 public:
  explicit DrawingSuspension(DialogSurface* surface) : surface_(surface) {
    if (surface_ != nullptr) surface_->suspendDrawing();
  }
  ~DrawingSuspension() {
    if (surface_ != nullptr) surface_->resumeDrawing();
  }
  DrawingSuspension(const DrawingSuspension&) = delete;
  DrawingSuspension& operator=(const DrawingSuspension&) = delete;

 private:
  DialogSurface* surface_;
};

}  // namespace

DialogRuntime::Displayed DialogRuntime::DisplayDialog(std::string_view key, bool modal,
                                                      bool insideWizardLoop) {
  raiseEventError();
  if (displayedModal_ != nullptr) {
    LoadedDialog* previous = std::exchange(displayedModal_, nullptr);
    UnbindDialog(previous->key);
  }
  {
    DrawingSuspension suspension(nonModalDialogOnScreen() ? current_->surface.get() : nullptr);
    RefreshDialog(key);
  }
  Displayed displayed;
  std::string resultName;
  if (insideWizardLoop || modal) {
    displayed.result = static_cast<DialogResult>(ShowDialog(key, true, resultName));
    if (!insideWizardLoop) setWindowHandleVariable(0, kContextDisplayDialog);
    displayedModal_ = &dialog(key);
  } else {
    const std::int64_t window = ShowDialog(key, false, resultName);
    // A silent run shows nothing: no window is on screen.
    setWindowHandleVariable(silent() ? 0 : static_cast<WindowValue>(window), kContextDisplayDialog);
    displayed.result = DialogResult::kNotModal;
  }
  displayed.text = DialogResultText(displayed.result, resultName);
  return displayed;
}

void DialogRuntime::HideDialogCommand() {
  HideDialog();
  setWindowHandleVariable(0, kContextHideDialog);
}

std::int64_t DialogRuntime::ShowDialog(std::string_view key, bool modal, std::string& resultName) {
  LoadedDialog& loaded = dialog(key);
  ProgressState& progress = progressState();
  progress.cancelFlag = false;
  resultName.clear();
  // Links of pages and programs started from the dialog find the setup's
  // files relative to the support folder.
  CurrentDirectoryScope directory(platform_, dialogFolder_);
  current_ = &loaded;
  if (silent()) return static_cast<std::int64_t>(DialogResult::kNext);

  placeDialog(loaded);
  progress.cancelFlag = false;
  loaded.notModal = !modal;
  if (!modal) {
    showStep(loaded);
    rememberPosition(loaded);
    return static_cast<std::int64_t>(loaded.surface->window());
  }
  loaded.modalResult = DialogResult::kWaiting;
  showStep(loaded);
  while (loaded.modalResult == DialogResult::kWaiting) {
    platform_.handleOneMessage();
    raiseEventError();
  }
  if (loaded.modalResult == DialogResult::kNamedButton) resultName = loaded.resultName;
  current_ = nullptr;
  rememberPosition(loaded);
  return static_cast<std::int64_t>(loaded.modalResult);
}

void DialogRuntime::placeDialog(LoadedDialog& loaded) {
  DialogSurface& surface = *loaded.surface;
  const FormBounds bounds = surface.bounds();
  if (bounds.width != lastCentredWidth_ || bounds.height != lastCentredHeight_) centreNext_ = true;
  if (centreNext_) {
    surface.centreOnScreen();
    lastCentredWidth_ = bounds.width;
    lastCentredHeight_ = bounds.height;
  } else {
    surface.moveTo(lastLeft_, lastTop_);
  }
  centreNext_ = false;
}

void DialogRuntime::rememberPosition(LoadedDialog& loaded) {
  const FormBounds bounds = loaded.surface->bounds();
  lastLeft_ = bounds.left;
  lastTop_ = bounds.top;
}

void DialogRuntime::showStep(LoadedDialog& loaded) {
  loaded.closeAllowed = false;
  showOrHold(loaded);
  if (lastShown_ != nullptr && lastShown_ != &loaded) {
    lastShown_->closeAllowed = true;
    lastShown_->surface->hide();
    if (lastUnbound_ != nullptr && lastUnbound_ != &loaded) lastUnbound_->surface->hide();
    platform_.processPendingMessages();
  }
  lastShown_ = &loaded;
  // Shown again so that it ends on top of what the others left.
  showOrHold(loaded);
}

void DialogRuntime::showOrHold(LoadedDialog& loaded) {
  WizardWindowState& window = windowState();
  if (window.trayMinimized) {
    window.pendingDialog = [this, &loaded] { showNow(loaded); };
    return;
  }
  showNow(loaded);
}

void DialogRuntime::showNow(LoadedDialog& loaded) {
  DialogSurface& surface = *loaded.surface;
  const bool appearing = !surface.visible();
  surface.show();
  surface.bringToTop();
  surface.focus();
  setCurrentWindow(&loaded);
  if (appearing) formShown(loaded);
  platform_.processPendingMessages();
}

void DialogRuntime::formShown(LoadedDialog& loaded) {
  loaded.surface->prepareSystemMenu(kAboutItem);
  const std::optional<std::string> target = variables().Find("TARGETDIR");
  shownTarget_ = target ? collapseDoubledBackslashes(variables().Expand(*target)) : std::string();
  shownTargetTail_.clear();
  if (shownTarget_.empty()) return;
  const std::string deepest = DeepestExistingFolder(
      shownTarget_, [this](const std::string& path) { return platform_.folderExists(path); });
  shownTargetTail_ = TargetTail(shownTarget_, deepest);
}

void DialogRuntime::HideDialog() {
  if (current_ == nullptr) return;
  LoadedDialog& loaded = *current_;
  loaded.closeAllowed = true;
  loaded.surface->hide();
  setCurrentWindow(nullptr);
  if (lastShown_ != nullptr) lastShown_->surface->hide();
  if (lastUnbound_ != nullptr) lastUnbound_->surface->hide();
  platform_.processPendingMessages();
  if (lastShown_ == &loaded) lastShown_ = nullptr;
  current_ = nullptr;
  rememberPosition(loaded);
}

void DialogRuntime::RestoreFromTray() {
  WizardWindowState& window = windowState();
  if (window.trayMinimized) {
    window.trayMinimized = false;
    if (std::function<void()> pending = std::exchange(window.pendingDialog, nullptr)) pending();
    if (currentWindow_ != nullptr) {
      DialogSurface& surface = *currentWindow_->surface;
      surface.show();
      surface.bringToTop();
      surface.restore();
    }
  } else if (currentWindow_ != nullptr) {
    currentWindow_->surface->show();
    currentWindow_->surface->bringToTop();
  }
  if (currentWindow_ != nullptr) currentWindow_->surface->bringToForeground();
}

void DialogRuntime::bringBackCurrentWindow() {
  if (currentWindow_ == nullptr) return;
  DialogSurface& surface = *currentWindow_->surface;
  surface.show();
  surface.bringToTop();
  surface.restore();
  surface.bringToForeground();
}

void DialogRuntime::setCurrentWindow(LoadedDialog* loaded) {
  currentWindow_ = loaded;
  windowState().currentDialogWindow = loaded != nullptr ? loaded->surface->window() : 0;
}

void DialogRuntime::setWindowHandleVariable(WindowValue window, std::string_view context) {
  SetVariable(variables(), kWindowHandleVariable, std::to_string(window), context);
}

bool DialogRuntime::nonModalDialogOnScreen() const {
  return current_ != nullptr && current_->notModal;
}

}  // namespace brennic::ui

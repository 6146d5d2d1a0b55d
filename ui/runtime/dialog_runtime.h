// The dialog runtime of one run: the wizard's dialog forms loaded at start-up
// (the registry, keyed by the decimal index of their "Display Dialog" line),
// the binding of their controls to variables before each display and its
// undoing afterwards, the controls' events, showing and hiding, and the
// progress shown on the current dialog.
//
// It lives in the run's context (run.emplace<DialogRuntime>(...)) and works
// only on the thread that runs the script. It reads and changes controls
// through DialogSurface, created for each form by the view's factory, and
// reaches the system through DialogPlatform; both outlive it.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/handler_context.h"
#include "script/progress_dialogs.h"
#include "ui/model/dialog_files.h"
#include "ui/model/dialog_language.h"
#include "ui/model/dialog_templates.h"
#include "ui/runtime/dialog_platform.h"
#include "ui/runtime/dialog_surface.h"

namespace brennic {
class ComponentLists;
class RunContext;
class TVariableManager;
}  // namespace brennic

namespace brennic::ui {

struct LoadedDialog;
struct WizardWindowState;

class DialogRuntime final : public ProgressDialogs {
 public:
  DialogRuntime(RunContext& run, DialogSurfaceFactory& surfaces, DialogPlatform& platform,
                const DialogLanguage& language = processDialogLanguage());
  ~DialogRuntime() override;
  DialogRuntime(const DialogRuntime&) = delete;
  DialogRuntime& operator=(const DialogRuntime&) = delete;

  // --- Start-up and end ----------------------------------------------------------
  // Before any dialog is loaded: the folder the dialogs' files and support
  // files lie in; empties the registry, clears the current dialog and the
  // cancel flag, and centres the next dialog.
  void InitDialogs(const std::string& supportFolder);
  // Loads the definition (either form) and its rule file (path + ".vekf"),
  // which must exist, as the form of `key`; a key loaded before keeps its
  // entry and gets the new form. A definition or rule file that cannot be
  // read throws DialogFormatError naming the file and the reason. The form's
  // windows are made when it is first displayed or bound, so loading returns
  // no window: nothing before that has one to use.
  void LoadDialog(std::string_view key, const std::string& definitionPath);
  // Gives the form and rules read before (start-up's preloading) their live
  // surface as the form of `key`, as LoadDialog does after reading.
  void adopt(std::string_view key, DialogFiles files);
  // Frees every form: the exit script's last step for the dialogs.
  void FreeDialogs();
  [[nodiscard]] bool isLoaded(std::string_view key) const;

  // --- The Display Dialog and Hide Dialog commands ----------------------------------
  struct Displayed {
    DialogResult result = DialogResult::kNotModal;
    std::string text;  // for the result variable
  };
  // Detaches the dialog displayed modally before, binds this one and shows it:
  // modally inside a wizard loop or when `modal`, waiting for the user;
  // otherwise it stays up while the script goes on. Writes WINDOWHANDLE.
  Displayed DisplayDialog(std::string_view key, bool modal, bool insideWizardLoop);
  // Takes the current dialog down and writes 0 into WINDOWHANDLE.
  void HideDialogCommand();

  // --- Binding (also used by the events) ----------------------------------------------
  void RefreshDialog(std::string_view key);
  void UnbindDialog(std::string_view key);

  // --- Showing ----------------------------------------------------------------------
  // Shows the dialog; modal: waits for a result code and returns it with the
  // named result's control name in `resultName`; non-modal: returns the
  // window. In silent mode nothing is shown and the result is NEXT.
  std::int64_t ShowDialog(std::string_view key, bool modal, std::string& resultName);
  void HideDialog();
  // Brings the wizard back from the notification area (the tray icon's clicks,
  // a refused close while the icon shows).
  void RestoreFromTray();

  // True while a non-modal dialog is on screen (the interpreter's per-line
  // progress push).
  [[nodiscard]] bool nonModalDialogOnScreen() const;

  // --- ProgressDialogs -----------------------------------------------------------------
  bool updateProgressDialog(std::string_view text, bool publishCancel, std::int64_t minimum,
                            std::int64_t maximum, std::int64_t position) override;
  [[nodiscard]] bool hasCurrentDialog() const override;
  [[nodiscard]] bool progressWindowOpen() const override { return nonModalDialogOnScreen(); }
  void startInstallerProgress(std::function<void()> startInstaller) override;
  void endInstallerProgress() override;

 private:
  class Events;
  friend class Events;

  // Sets the refresh guard, under which control events change nothing, and
  // restores its previous state.
  class RefreshGuard {
   public:
    explicit RefreshGuard(bool& flag) : flag_(flag), previous_(flag) { flag = true; }
    ~RefreshGuard() { flag_ = previous_; }
    RefreshGuard(const RefreshGuard&) = delete;
    RefreshGuard& operator=(const RefreshGuard&) = delete;

   private:
    bool& flag_;
    bool previous_;
  };

  LoadedDialog& dialog(std::string_view key);
  void forget(LoadedDialog& dialog);
  ProgressState& progressState();
  void raiseEventError();
  LoadedDialog* findDialog(std::string_view key);
  TVariableManager& variables();
  ComponentLists& components();
  WizardWindowState& windowState();
  bool silent() const;
  std::string supportFile(std::string_view name) const;

  // Binding (dialog_runtime_refresh.cpp).
  void bindControl(LoadedDialog& dialog, ControlIndex index, const std::string& deepestFolder);
  void bindText(LoadedDialog& dialog, ControlIndex index);
  void bindList(LoadedDialog& dialog, ControlIndex index);
  void bindMemo(LoadedDialog& dialog, ControlIndex index);
  void bindTree(LoadedDialog& dialog, ControlIndex index);
  void bindComponentTree(LoadedDialog& dialog, ControlIndex index);
  void bindComponentList(LoadedDialog& dialog, ControlIndex index);
  void bindSupportContent(LoadedDialog& dialog, ControlIndex index);
  void watchReadOnlyText(LoadedDialog& dialog, ControlIndex index);
  bool markReadWhenAtEnd(LoadedDialog& dialog, ControlIndex index);
  void refreshCaption(LoadedDialog& dialog);
  void runPostPass(LoadedDialog& dialog);
  void ApplyRules(LoadedDialog& dialog);
  void ApplyRoleTexts(LoadedDialog& dialog);
  void ApplyLiveBindings(LoadedDialog& dialog);

  // Events (dialog_runtime_events.cpp).
  void onClick(LoadedDialog& dialog, ControlIndex index);
  void onChange(LoadedDialog& dialog, ControlIndex index);
  void onKeyUp(LoadedDialog& dialog, ControlIndex index, int virtualKey);
  void onTreeIconMouseUp(LoadedDialog& dialog, ControlIndex index, ScreenPoint position);
  void onClickCheck(LoadedDialog& dialog, ControlIndex index);
  void onScrolled(LoadedDialog& dialog, ControlIndex index);
  bool onHotSpot(LoadedDialog& dialog, ControlIndex index, std::string_view url);
  void onMetaRefresh(LoadedDialog& dialog, ControlIndex index, int delaySeconds,
                     std::string_view url);
  std::optional<std::string> pageInSupportFolder(const std::string& name) const;
  void onPageRefreshTimer(LoadedDialog& dialog);
  bool onCloseQuery(LoadedDialog& dialog);
  void onSystemCommand(LoadedDialog& dialog, int command);
  void onMinimized(LoadedDialog& dialog);
  void clickRole(LoadedDialog& dialog, ControlIndex index);
  void confirmCancel(LoadedDialog& dialog, ControlIndex index);
  void writeInput(LoadedDialog& dialog, ControlIndex index, std::string_view value,
                  std::string_view handler);
  void editChanged(LoadedDialog& dialog, ControlIndex index);
  void folderControlChanged(LoadedDialog& dialog, ControlIndex index);
  void treeChanged(LoadedDialog& dialog, ControlIndex index);
  void checkListClicked(LoadedDialog& dialog, ControlIndex index);
  void checkListClickCheck(LoadedDialog& dialog, ControlIndex index);
  void showComponentMenu(LoadedDialog& dialog, ControlIndex index, std::optional<ScreenPoint> at);
  void focusNextInTabOrder(LoadedDialog& dialog, ControlIndex index);
  void SetTargetFolder(LoadedDialog& dialog, std::string_view chosen);
  void SetCustomDirectoryEditText(LoadedDialog& dialog, std::string_view folder,
                                  std::string_view controlName);
  void setTextQuietly(LoadedDialog& dialog, ControlIndex index, std::string_view text);

  // Showing (dialog_runtime_display.cpp).
  void placeDialog(LoadedDialog& dialog);
  void showStep(LoadedDialog& dialog);
  void showOrHold(LoadedDialog& dialog);
  void showNow(LoadedDialog& dialog);
  void formShown(LoadedDialog& dialog);
  void rememberPosition(LoadedDialog& dialog);
  void bringBackCurrentWindow();
  void setCurrentWindow(LoadedDialog* dialog);
  void setWindowHandleVariable(WindowValue window, std::string_view context);

  // Progress (dialog_runtime_progress.cpp).
  void onProgressTimer(LoadedDialog& dialog);
  void installerTick(LoadedDialog& dialog);
  void showProgressOn(LoadedDialog& dialog, std::string_view text,
                      const std::optional<ProgressValues>& values);
  void refreshFromTemplate(LoadedDialog& dialog, ControlIndex index);

  RunContext& run_;
  DialogSurfaceFactory& surfaces_;
  DialogPlatform& platform_;
  const DialogLanguage& language_;

  std::string dialogFolder_;                                      // with a trailing backslash
  std::map<std::string, std::unique_ptr<LoadedDialog>> dialogs_;  // by upper-cased key
  DialogTemplates templates_;
  bool refreshGuard_ = false;
  // An error of an event handler, raised by the wait the event interrupted.
  std::exception_ptr eventError_;

  // Display state.
  LoadedDialog* current_ = nullptr;         // the dialog being displayed
  LoadedDialog* lastShown_ = nullptr;       // the dialog whose window was shown last
  LoadedDialog* lastUnbound_ = nullptr;     // the dialog UnbindDialog detached last
  LoadedDialog* currentWindow_ = nullptr;   // the dialog window on screen
  LoadedDialog* displayedModal_ = nullptr;  // displayed modally, not yet detached
  bool centreNext_ = true;
  int lastCentredWidth_ = 0;
  int lastCentredHeight_ = 0;
  int lastLeft_ = 0;
  int lastTop_ = 0;
  // The target folder as the dialog on screen was shown with it, and its part
  // below its deepest existing folder (SetTargetFolder).
  std::string shownTarget_;
  std::string shownTargetTail_;

  // Installer-run mode: started by the current dialog's timer.
  std::function<void()> startInstaller_;
  LoadedDialog* installerDialog_ = nullptr;
};

}  // namespace brennic::ui

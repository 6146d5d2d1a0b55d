// The registry of loaded dialogs and the routing of their events.
#include "ui/runtime/dialog_runtime.h"

#include <exception>

#include "components/component_lists.h"
#include "script/path_text.h"
#include "script/run_context.h"
#include "script/script_error.h"
#include "script/text_case.h"
#include "script/variable_manager.h"
#include "ui/model/dialog_files.h"
#include "ui/runtime/loaded_dialog.h"
#include "ui/runtime/wizard_window_state.h"

namespace brennic::ui {
namespace {

constexpr unsigned kProgressTimerMilliseconds = 1000;

}  // namespace

// Reports a dialog's events to the runtime. Events come from window
// procedures: an error must not cross them, so it waits in the runtime and is
// raised on the script's thread by the wait it interrupted.
class DialogRuntime::Events final : public DialogEvents {
 public:
  Events(DialogRuntime& runtime, LoadedDialog& dialog) : runtime_(runtime), dialog_(dialog) {}

  void controlClicked(ControlIndex control) override {
    guarded([&] { runtime_.onClick(dialog_, control); });
  }
  void controlChanged(ControlIndex control) override {
    guarded([&] { runtime_.onChange(dialog_, control); });
  }
  void keyReleased(ControlIndex control, int virtualKey) override {
    guarded([&] { runtime_.onKeyUp(dialog_, control, virtualKey); });
  }
  void treeIconMouseUp(ControlIndex control, ScreenPoint position) override {
    guarded([&] { runtime_.onTreeIconMouseUp(dialog_, control, position); });
  }
  void checkListItemToggled(ControlIndex control) override {
    guarded([&] { runtime_.onClickCheck(dialog_, control); });
  }
  void watchedControlScrolled(ControlIndex control) override {
    guarded([&] { runtime_.onScrolled(dialog_, control); });
  }
  bool hotSpotClicked(ControlIndex control, std::string_view url) override {
    bool handled = false;
    guarded([&] { handled = runtime_.onHotSpot(dialog_, control, url); });
    return handled;
  }
  void metaRefresh(ControlIndex control, int delaySeconds, std::string_view url) override {
    guarded([&] { runtime_.onMetaRefresh(dialog_, control, delaySeconds, url); });
  }
  bool closeQuery() override {
    bool allowed = false;
    guarded([&] { allowed = runtime_.onCloseQuery(dialog_); });
    return allowed;
  }
  void systemCommand(int command) override {
    guarded([&] { runtime_.onSystemCommand(dialog_, command); });
  }
  void minimized() override {
    guarded([&] { runtime_.onMinimized(dialog_); });
  }
  void timerElapsed(DialogTimer timer) override {
    guarded([&] {
      if (timer == DialogTimer::kProgress) {
        runtime_.onProgressTimer(dialog_);
      } else {
        runtime_.onPageRefreshTimer(dialog_);
      }
    });
  }

 private:
  template <class Action>
  void guarded(Action&& action) {
    try {
      action();
    } catch (...) {
      if (!runtime_.eventError_) runtime_.eventError_ = std::current_exception();
    }
  }

  DialogRuntime& runtime_;
  LoadedDialog& dialog_;
};

DialogRuntime::DialogRuntime(RunContext& run, DialogSurfaceFactory& surfaces,
                             DialogPlatform& platform, const DialogLanguage& language)
    : run_(run), surfaces_(surfaces), platform_(platform), language_(language) {}

DialogRuntime::~DialogRuntime() { FreeDialogs(); }

void DialogRuntime::InitDialogs(const std::string& supportFolder) {
  FreeDialogs();
  dialogFolder_ = withTrailingBackslash(supportFolder);
  ProgressState& progress = run_.state<ProgressState>();
  progress.cancelFlag = false;
  centreNext_ = true;
}

void DialogRuntime::LoadDialog(std::string_view key, const std::string& definitionPath) {
  adopt(key, readDialogFiles(definitionPath));
}

void DialogRuntime::adopt(std::string_view key, DialogFiles files) {
  auto loaded = std::make_unique<LoadedDialog>();
  loaded->key = upperAscii(key);
  loaded->form = std::move(files.form);
  loaded->rules = std::move(files.rules);
  loaded->wired.assign(loaded->form->components().size(), 0);
  loaded->events = std::make_unique<Events>(*this, *loaded);
  // Critical-error boxes would stop a dialog that looks at an empty drive.
  platform_.suppressCriticalErrorBoxes();
  loaded->surface = surfaces_.createSurface(*loaded->form, *loaded->events);
  loaded->surface->startTimer(DialogTimer::kProgress, kProgressTimerMilliseconds);

  std::unique_ptr<LoadedDialog>& entry = dialogs_[loaded->key];
  if (entry) {
    entry->surface->hide();
    forget(*entry);
  }
  entry = std::move(loaded);
}

void DialogRuntime::forget(LoadedDialog& dialog) {
  for (LoadedDialog** held : {&current_, &lastShown_, &lastUnbound_, &currentWindow_,
                              &displayedModal_, &installerDialog_}) {
    if (*held == &dialog) *held = nullptr;
  }
}

void DialogRuntime::FreeDialogs() {
  current_ = lastShown_ = lastUnbound_ = currentWindow_ = displayedModal_ = installerDialog_ =
      nullptr;
  if (WizardWindowState* window = run_.find<WizardWindowState>()) {
    window->currentDialogWindow = 0;
    window->pendingDialog = nullptr;
  }
  dialogs_.clear();
  templates_.clear();
  startInstaller_ = nullptr;
}

bool DialogRuntime::isLoaded(std::string_view key) const {
  return dialogs_.contains(upperAscii(key));
}

LoadedDialog* DialogRuntime::findDialog(std::string_view key) {
  const auto found = dialogs_.find(upperAscii(key));
  return found == dialogs_.end() ? nullptr : found->second.get();
}

LoadedDialog& DialogRuntime::dialog(std::string_view key) {
  if (LoadedDialog* found = findDialog(key)) return *found;
  throw ScriptRuntimeError("No dialog was loaded for line " + std::string(key));
}

TVariableManager& DialogRuntime::variables() { return run_.variables(); }

ComponentLists& DialogRuntime::components() { return run_.state<ComponentLists>(); }

WizardWindowState& DialogRuntime::windowState() { return run_.state<WizardWindowState>(); }

ProgressState& DialogRuntime::progressState() { return run_.state<ProgressState>(); }

bool DialogRuntime::silent() const { return run_.variables().silent(); }

std::string DialogRuntime::supportFile(std::string_view name) const {
  return dialogFolder_ + std::string(name);
}

void DialogRuntime::raiseEventError() {
  if (!eventError_) return;
  std::exception_ptr error = std::exchange(eventError_, nullptr);
  std::rethrow_exception(error);
}

}  // namespace brennic::ui

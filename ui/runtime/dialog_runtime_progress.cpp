// Progress on the current dialog: what workers published, shown by the
// dialogs' one-second timer, and the installer run that the timer starts.
#include "script/integer_text.h"
#include "script/run_context.h"
#include "script/variable_manager.h"
#include "ui/model/dialog_binding.h"
#include "ui/runtime/dialog_runtime.h"
#include "ui/runtime/loaded_dialog.h"
#include "ui/runtime/progress_values.h"

namespace brennic::ui {
namespace {

constexpr std::string_view kRepublish = "$ZETH$";
constexpr std::string_view kMarqueeMode = "MARQUEE";
constexpr std::string_view kUpdateContext = "UpdateProgressDialog";
constexpr std::string_view kTimerContext = "Timer1Timer";
constexpr std::int64_t kLiveProgressMaximum = 100;

// The published numbers, or nothing when one of them is not a number.
std::optional<ProgressValues> publishedValues(const TVariableManager& store) {
  const auto minimum = parseInteger64(GetVariable(store, "ZETH_thMin"));
  const auto maximum = parseInteger64(GetVariable(store, "ZETH_thMax"));
  const auto position = parseInteger64(GetVariable(store, "ZETH_thProgress"));
  if (!minimum || !maximum || !position) return std::nullopt;
  return ProgressValues{*minimum, *maximum, *position};
}

// A progress control that cannot show what it was given shows itself full.
void showFull(DialogSurface& surface, ControlIndex i) {
  ProgressValues values = surface.progress(i);
  values.position = values.maximum;
  surface.setProgress(i, values);
}

void setWhenChanged(DialogSurface& surface, ControlIndex i, const ProgressValues& values) {
  if (surface.progress(i) != values) surface.setProgress(i, values);
}

}  // namespace

bool DialogRuntime::updateProgressDialog(std::string_view text, bool publishCancel,
                                         std::int64_t minimum, std::int64_t maximum,
                                         std::int64_t position) {
  ProgressState& progress = progressState();
  TVariableManager& store = variables();
  if (publishCancel) {
    SetVariable(store, "ZETH_thCancelled", BoolText(progress.cancelFlag), kUpdateContext);
  }
  if (silent()) return progress.cancelFlag;
  std::string shownText(text);
  std::optional<ProgressValues> values = ProgressValues{minimum, maximum, position};
  if (text == kRepublish) {
    shownText = GetVariable(store, "ZETH_thProgressText");
    values = publishedValues(store);
  }
  if (current_ != nullptr) showProgressOn(*current_, shownText, values);
  return progress.cancelFlag;
}

void DialogRuntime::showProgressOn(LoadedDialog& loaded, std::string_view text,
                                   const std::optional<ProgressValues>& values) {
  DialogSurface& surface = *loaded.surface;
  for (ControlIndex i = 0; i < loaded.form->components().size(); ++i) {
    const DialogComponent& control = loaded.component(i);
    const std::int64_t role = control.tag();
    switch (control.kind()) {
      case ControlKind::kLabel:
      case ControlKind::kButton:
      case ControlKind::kRzBmpButton:
        loaded.wire(i, kWiredClick);
        refreshFromTemplate(loaded, i);
        break;
      case ControlKind::kPanel:
      case ControlKind::kTabSheet:
        refreshFromTemplate(loaded, i);
        break;
      case ControlKind::kStaticText:
        if (role != kRoleMain) {
          refreshFromTemplate(loaded, i);
        } else if (surface.text(i) != text) {
          surface.setText(i, text);
        }
        break;
      case ControlKind::kProgressBar:
      case ControlKind::kGauge:
        if (role == kRoleLiveBinding) {
          const auto live =
              parseInteger32(GetVariable(variables(), BindingVariableName(control.hint())));
          setWhenChanged(surface, i,
                         {0, kLiveProgressMaximum, live ? *live : kLiveProgressMaximum});
        } else if (role == kRoleMain && control.kind() == ControlKind::kGauge) {
          if (values) {
            setWhenChanged(surface, i, *values);
          } else {
            showFull(surface, i);
          }
        } else if (role == kRoleMain) {
          const bool marquee = GetVariable(variables(), "PROGRESSMODE") == kMarqueeMode;
          if (marquee) {
            if (!surface.marquee(i)) surface.setMarquee(i, true);
            break;
          }
          if (surface.marquee(i)) surface.setMarquee(i, false);
          if (values) {
            setWhenChanged(surface, i,
                           ScaledProgress(values->minimum, values->maximum, values->position));
          } else {
            showFull(surface, i);
          }
        }
        break;
      default:
        break;
    }
  }
  ApplyRules(loaded);
}

// A caption that shows published values follows them: its template again with
// the variables of now, written only when it changed, so a page whose texts
// did not change is not drawn again.
void DialogRuntime::refreshFromTemplate(LoadedDialog& loaded, ControlIndex i) {
  const std::string& name = loaded.component(i).name();
  if (!templates_.contains(loaded.owner(), name)) return;
  const std::string text = variables().Expand(templates_.RecallText(loaded.owner(), name));
  if (loaded.surface->text(i) != text) loaded.surface->setText(i, text);
}

bool DialogRuntime::hasCurrentDialog() const { return current_ != nullptr; }

void DialogRuntime::onProgressTimer(LoadedDialog& loaded) {
  // A tick that arrives while the previous one still works (a box it opened)
  // is passed over, as a stopped timer would not have ticked.
  if (loaded.inTimer) return;
  loaded.inTimer = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{loaded.inTimer};

  if (loaded.skipNextTick) {
    loaded.skipNextTick = false;
    return;
  }
  if (loaded.installerRun) {
    installerTick(loaded);
    return;
  }
  // Every form's timer would show the same values on the current dialog:
  // its own timer is enough.
  if (&loaded == current_ && progressState().workerActive) {
    updateProgressDialog(kRepublish, true, 0, 0, 0);
  }
}

void DialogRuntime::installerTick(LoadedDialog& loaded) {
  TVariableManager& store = variables();
  if (!loaded.installerStarted) {
    loaded.installerStarted = true;
    SetVariable(store, "ZETH_thCancelled", "FALSE", kTimerContext);
    SetVariable(store, "ZETH_thFinished", "FALSE", kTimerContext);
    if (std::function<void()> start = std::exchange(startInstaller_, nullptr)) start();
    return;
  }
  if (!loaded.surface->minimized()) updateProgressDialog(kRepublish, true, 0, 0, 0);
  if (GetVariable(store, "ZETH_thFinished") == "TRUE") {
    loaded.modalResult = DialogResult::kInstallerFinished;
  }
}

void DialogRuntime::startInstallerProgress(std::function<void()> startInstaller) {
  if (silent() || current_ == nullptr) {
    startInstaller();
    return;
  }
  LoadedDialog& loaded = *current_;
  setCurrentWindow(&loaded);
  loaded.installerStarted = false;
  loaded.skipNextTick = false;
  loaded.installerRun = true;
  installerDialog_ = &loaded;
  startInstaller_ = std::move(startInstaller);
  loaded.surface->startTimer(DialogTimer::kProgress, 1000);
}

void DialogRuntime::endInstallerProgress() {
  if (installerDialog_ == nullptr) return;
  // The run is over: the dialog's timer goes back to ordinary progress, so a
  // later display of the same dialog is not closed by the finished run.
  installerDialog_->skipNextTick = true;
  installerDialog_->installerRun = false;
  installerDialog_ = nullptr;
}

}  // namespace brennic::ui

#pragma once
// The seam between commands that run long work on the script thread and the
// wizard dialog on screen. Workers never touch dialogs: they publish into the
// progress variables of the store (PublishProgress), and the script thread
// shows them through this interface. The ui layer links its implementation
// into the run; runs without dialogs (tests, fuzzing) keep the headless one.

#include <cstdint>
#include <functional>
#include <string_view>

namespace brennic {

class RunContext;

// Per-run flags of the progress protocol: run().state<ProgressState>().
struct ProgressState {
  // Set when the user confirms a cancel; cleared when a dialog is shown.
  bool cancelFlag = false;
  // Set while a command waits for a worker, so the dialog's timer shows the
  // published progress.
  bool workerActive = false;
};

// -1 while the user's cancel stands, else 1.
[[nodiscard]] inline int CancelRequested(const ProgressState& state) {
  return state.cancelFlag ? -1 : 1;
}

// Sets workerActive for its lifetime; clears it also when the work throws.
class WorkerActiveScope {
 public:
  explicit WorkerActiveScope(ProgressState& state) : state_(state) { state_.workerActive = true; }
  ~WorkerActiveScope() { state_.workerActive = false; }
  WorkerActiveScope(const WorkerActiveScope&) = delete;
  WorkerActiveScope& operator=(const WorkerActiveScope&) = delete;

 private:
  ProgressState& state_;
};

class ProgressDialogs {
 public:
  virtual ~ProgressDialogs() = default;
  // Shows progress on the current dialog (script thread only) and, with
  // |publishCancel|, writes the cancel flag into ZETH_thCancelled. Returns
  // the cancel flag.
  virtual bool updateProgressDialog(std::string_view text, bool publishCancel, std::int64_t minimum,
                                    std::int64_t maximum, std::int64_t position) = 0;
  // True while a dialog is current; Apply Changes needs one.
  [[nodiscard]] virtual bool hasCurrentDialog() const = 0;
  // True while a non-modal dialog (the progress window) is on screen: the
  // interpreter then publishes PROGRESS and PROGRESSTEXT before each line.
  // Asked before every line, so it must be cheap.
  [[nodiscard]] virtual bool progressWindowOpen() const = 0;
  // Installer-run mode: the current dialog's timer calls |startInstaller| at
  // its next tick; a silent run calls it at once and waits for the thread.
  virtual void startInstallerProgress(std::function<void()> startInstaller) = 0;
  virtual void endInstallerProgress() = 0;
};

// The run's dialogs: run().state<ProgressDialogsLink>().dialogs. Never null;
// until the ui layer links its own it is a headless implementation that
// shows nothing and runs the installer thread at once.
struct ProgressDialogsLink {
  ProgressDialogsLink();
  ProgressDialogs* dialogs;
};

}  // namespace brennic

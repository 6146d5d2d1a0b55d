#pragma once
// The one way long commands run work off the script thread. The work runs on
// a thread of its own while the script thread waits for it: step by step,
// handling one window message per step (a silent run just waits), so the
// wizard stays alive; a cancel the user confirmed meanwhile becomes a stop
// request the worker's callbacks check; a worker that is still running
// kWorkerGraceAfterCancel after that request is abandoned and counted as
// failed.
//
// Ownership. An abandoned worker runs on after the wait has returned, so its
// function must own everything it uses: capture by value or by shared_ptr,
// never a reference to the caller's locals, the run or its states. It reaches
// the run's variable store only through WorkerControl::publishProgress, which
// the runner cuts off when it abandons the worker.
//
// Abandoning is safe because nothing is ever stopped by force. The thread
// keeps running to its own end (its stop request stands); the runner only
// stops waiting for it. Cutting the worker off from the store takes the lock
// that each publication holds around its store operations, so it happens
// between two publications, never while the worker holds the store's lock,
// and the worker cannot reach the store (which may be gone) afterwards.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brennic {

class Host;
class RunContext;
class TVariableManager;
class WorkerThread;
struct ProgressState;

// How long a worker may run on after the user cancelled.
inline constexpr std::chrono::milliseconds kWorkerGraceAfterCancel{15000};

// The error text of a worker whose function threw something other than a
// std::exception, and of one abandoned after a cancel.
inline constexpr std::string_view kWorkerUnknownErrorText = "Unexpected error in a worker thread";
inline constexpr std::string_view kWorkerAbandonedText =
    "The operation was cancelled and did not stop in time";

struct WorkerShared;

// What a worker's function gets, on the worker's thread.
class WorkerControl {
 public:
  explicit WorkerControl(WorkerShared& shared) : shared_(shared) {}
  WorkerControl(const WorkerControl&) = delete;
  WorkerControl& operator=(const WorkerControl&) = delete;

  // True once the script thread asked the worker to stop. Callbacks of long
  // library calls check it and answer "stop".
  [[nodiscard]] bool stopRequested() const noexcept;
  // PublishProgress (script/progress_publishing.h) into the store the worker
  // was started with, then wakes the waiting thread. Does nothing without a
  // store or once the worker has been abandoned.
  void publishProgress(std::string_view text, std::int64_t minimum, std::int64_t maximum,
                       std::int64_t position);
  // Ends the current wait step of the script thread early.
  void wake() noexcept;

 private:
  WorkerShared& shared_;
};

// The work. A throw is caught at the thread's edge and becomes a failed
// result with the exception's text.
using WorkerFunction = std::function<void(WorkerControl&)>;

enum class WorkerEnd {
  kCompleted,  // the function returned
  kFailed,     // the function threw
  kAbandoned,  // still running kWorkerGraceAfterCancel after a stop request
};

struct WorkerResult {
  WorkerEnd end = WorkerEnd::kCompleted;
  std::string errorText;       // kFailed: the exception's text; kAbandoned: kWorkerAbandonedText
  bool stopRequested = false;  // the worker was asked to stop (the user cancelled)
  [[nodiscard]] bool completed() const { return end == WorkerEnd::kCompleted; }
};

// One started worker, owned by the script thread.
class Worker {
 public:
  // Starts |work| on a new thread at once. What it publishes goes to
  // |progressStore| (nullptr: publishing does nothing). With |stopAtStart|
  // the worker is asked to stop before its first instruction. Throws
  // std::runtime_error when no thread can be started.
  Worker(WorkerFunction work, TVariableManager* progressStore, bool stopAtStart = false);
  // A worker still running is abandoned (see the file comment).
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // True once the worker's thread has ended, however it ended.
  [[nodiscard]] bool ended() const;
  // Blocks (no window messages) until the worker ends or wakes the wait, or
  // |timeout| passes (nullopt: no timeout).
  void waitFor(std::optional<std::chrono::milliseconds> timeout) const;
  void requestStop() noexcept;
  // Stops waiting for the worker for good: asks it to stop and cuts it off
  // from the store.
  void abandon();
  // The result once ended() is true; kAbandoned after abandon().
  [[nodiscard]] WorkerResult result() const;

  // The platform thread, for the window host's wait step.
  [[nodiscard]] const WorkerThread& thread() const { return *thread_; }

 private:
  std::shared_ptr<WorkerShared> shared_;
  std::unique_ptr<WorkerThread> thread_;
  bool abandoned_ = false;
};

struct WaitSettings {
  // Just wait for the worker: no window messages.
  bool silent = false;
  // A cancel the user confirms asks the worker to stop. Off for work that
  // cannot be stopped from here, such as a program the user runs.
  bool followsCancel = true;
  std::chrono::milliseconds graceAfterCancel = kWorkerGraceAfterCancel;
};

// Waits on the script thread until |worker| ends (or is abandoned). Sets
// |progress|.workerActive for the wait, so the dialog's timer shows what the
// worker publishes. Each step is |host|.waitStep (silent: worker.waitFor);
// after a step in which CancelRequested(|progress|) became -1 the worker is
// asked to stop, and abandoned when it has not ended graceAfterCancel later.
WorkerResult WaitForWorker(Worker& worker, Host& host, ProgressState& progress,
                           const WaitSettings& settings = {});

// Starts |work| and waits for it with the run's settings: its ProgressState,
// its store (progress is published there) and its silent flag. A cancel that
// already stands asks the worker to stop from its start, so it ends without
// doing the work.
WorkerResult RunWorker(RunContext& run, Host& host, WorkerFunction work,
                       std::chrono::milliseconds graceAfterCancel = kWorkerGraceAfterCancel);

}  // namespace brennic

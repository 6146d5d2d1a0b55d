#include "script/worker_runner.h"

#include <exception>
#include <mutex>

#include "script/host.h"
#include "script/progress_dialogs.h"
#include "script/progress_publishing.h"
#include "script/run_context.h"
#include "script/worker_thread.h"

namespace brennic {

// Everything the worker's thread and the script thread share; the thread
// keeps it alive for as long as it runs, also after the wait gave up on it.
struct WorkerShared {
  WorkerShared(WorkerFunction function, TVariableManager* progressStore, bool stopAtStart)
      : work(std::move(function)), stop(stopAtStart), store(progressStore) {}

  WorkerFunction work;
  std::shared_ptr<WorkerSignals> signals = std::make_shared<WorkerSignals>();
  std::atomic<bool> stop;

  // Held by each publication around its store operations; abandoning the
  // worker takes it to set |store| to nullptr.
  std::mutex storeMutex;
  TVariableManager* store;

  std::mutex resultMutex;
  bool failed = false;
  std::string errorText;

  WorkerControl control{*this};
};

namespace {

// The thread's body: the function, with every exception turned into a failed
// result at this edge.
void runWork(WorkerShared& shared) {
  std::string error;
  bool failed = true;
  try {
    shared.work(shared.control);
    failed = false;
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = kWorkerUnknownErrorText;
  }
  const std::lock_guard<std::mutex> lock(shared.resultMutex);
  shared.failed = failed;
  shared.errorText = std::move(error);
}

}  // namespace

bool WorkerControl::stopRequested() const noexcept { return shared_.stop.load(); }

void WorkerControl::publishProgress(std::string_view text, std::int64_t minimum,
                                    std::int64_t maximum, std::int64_t position) {
  {
    const std::lock_guard<std::mutex> lock(shared_.storeMutex);
    if (shared_.store == nullptr) return;
    PublishProgress(*shared_.store, text, minimum, maximum, position);
  }
  wake();
}

void WorkerControl::wake() noexcept { shared_.signals->wake(); }

Worker::Worker(WorkerFunction work, TVariableManager* progressStore, bool stopAtStart)
    : shared_(std::make_shared<WorkerShared>(std::move(work), progressStore, stopAtStart)) {
  thread_ =
      std::make_unique<WorkerThread>([shared = shared_] { runWork(*shared); }, shared_->signals);
}

Worker::~Worker() {
  if (!abandoned_ && !ended()) abandon();
}

bool Worker::ended() const { return thread_->ended(); }

void Worker::waitFor(std::optional<std::chrono::milliseconds> timeout) const {
  thread_->waitFor(timeout);
}

void Worker::requestStop() noexcept { shared_->stop = true; }

void Worker::abandon() {
  requestStop();
  const std::lock_guard<std::mutex> lock(shared_->storeMutex);
  shared_->store = nullptr;
  abandoned_ = true;
}

WorkerResult Worker::result() const {
  WorkerResult result;
  result.stopRequested = shared_->stop.load();
  if (abandoned_) {
    result.end = WorkerEnd::kAbandoned;
    result.errorText = kWorkerAbandonedText;
    return result;
  }
  const std::lock_guard<std::mutex> lock(shared_->resultMutex);
  if (shared_->failed) {
    result.end = WorkerEnd::kFailed;
    result.errorText = shared_->errorText;
  }
  return result;
}

WorkerResult WaitForWorker(Worker& worker, Host& host, ProgressState& progress,
                           const WaitSettings& settings) {
  using Clock = std::chrono::steady_clock;
  const WorkerActiveScope active(progress);
  std::optional<Clock::time_point> giveUpAt;
  for (;;) {
    if (settings.followsCancel && !giveUpAt && CancelRequested(progress) == -1) {
      worker.requestStop();
      giveUpAt = Clock::now() + settings.graceAfterCancel;
    }
    if (worker.ended()) break;
    std::optional<std::chrono::milliseconds> timeout;
    if (giveUpAt) {
      const Clock::time_point now = Clock::now();
      if (now >= *giveUpAt) {
        worker.abandon();
        break;
      }
      timeout = std::chrono::ceil<std::chrono::milliseconds>(*giveUpAt - now);
    }
    if (settings.silent) {
      worker.waitFor(timeout);
    } else {
      host.waitStep(worker, timeout);
    }
  }
  return worker.result();
}

WorkerResult RunWorker(RunContext& run, Host& host, WorkerFunction work,
                       std::chrono::milliseconds graceAfterCancel) {
  ProgressState& progress = run.state<ProgressState>();
  Worker worker(std::move(work), &run.variables(), CancelRequested(progress) == -1);
  WaitSettings settings;
  settings.silent = run.variables().silent();
  settings.graceAfterCancel = graceAfterCancel;
  return WaitForWorker(worker, host, progress, settings);
}

}  // namespace brennic

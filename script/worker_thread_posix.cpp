#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "script/worker_thread.h"

namespace brennic {

// One condition covers both reasons to end a wait.
struct WorkerSignals::Impl {
  std::mutex mutex;
  std::condition_variable changed;
  bool woken = false;
  bool ended = false;
};

WorkerSignals::WorkerSignals() : impl_(std::make_unique<Impl>()) {}

WorkerSignals::~WorkerSignals() = default;

void WorkerSignals::wake() noexcept {
  {
    const std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->woken = true;
  }
  impl_->changed.notify_all();
}

struct WorkerThread::Impl {
  std::shared_ptr<WorkerSignals> signals;
  std::thread thread;
};

WorkerThread::WorkerThread(std::function<void()> body, std::shared_ptr<WorkerSignals> signals)
    : impl_(std::make_unique<Impl>()) {
  impl_->signals = std::move(signals);
  try {
    impl_->thread = std::thread([body = std::move(body), signals = impl_->signals] {
      body();
      WorkerSignals::Impl& state = signals->impl();
      {
        const std::lock_guard<std::mutex> lock(state.mutex);
        state.ended = true;
      }
      state.changed.notify_all();
    });
  } catch (const std::system_error&) {
    throw std::runtime_error("cannot start a worker thread");
  }
}

WorkerThread::~WorkerThread() {
  if (ended()) {
    impl_->thread.join();
  } else {
    impl_->thread.detach();
  }
}

bool WorkerThread::ended() const {
  WorkerSignals::Impl& state = impl_->signals->impl();
  const std::lock_guard<std::mutex> lock(state.mutex);
  return state.ended;
}

void WorkerThread::waitFor(std::optional<std::chrono::milliseconds> timeout) const {
  WorkerSignals::Impl& state = impl_->signals->impl();
  std::unique_lock<std::mutex> lock(state.mutex);
  const auto done = [&state] { return state.ended || state.woken; };
  if (timeout) {
    state.changed.wait_for(lock, *timeout, done);
  } else {
    state.changed.wait(lock, done);
  }
  state.woken = false;
}

}  // namespace brennic

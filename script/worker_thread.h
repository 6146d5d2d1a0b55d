#pragma once
// The platform half of a worker (script/worker_runner.h): the thread and the
// wake-up signal that the waiting thread watches besides the thread's end.
// Windows waits on the thread's handle, so a thread that ends in any way,
// even without returning from its function, ends the wait.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace brennic {

// Shared by the worker (which wakes) and the waiting thread; outlives both.
class WorkerSignals {
 public:
  WorkerSignals();
  ~WorkerSignals();
  WorkerSignals(const WorkerSignals&) = delete;
  WorkerSignals& operator=(const WorkerSignals&) = delete;

  // Any thread: ends the current or the next wait of the waiting thread.
  void wake() noexcept;

  struct Impl;
  [[nodiscard]] Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

class WorkerThread {
 public:
  // Runs |body| on a new thread; throws std::runtime_error when none can be
  // started. |body| must not throw.
  WorkerThread(std::function<void()> body, std::shared_ptr<WorkerSignals> signals);
  // Joins an ended thread; a running one is left to run to its end alone.
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  [[nodiscard]] bool ended() const;
  // Until the thread ends or is woken, or |timeout| passes (nullopt: none).
  // A wake-up is consumed by the wait it ends.
  void waitFor(std::optional<std::chrono::milliseconds> timeout) const;

  struct Impl;
  [[nodiscard]] const Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace brennic

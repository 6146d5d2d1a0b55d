#include "script/worker_thread_win32.h"

#include <process.h>

#include <algorithm>
#include <stdexcept>

#include "platform/scoped_handle.h"

namespace brennic {

struct WorkerSignals::Impl {
  platform::ScopedKernelHandle wakeEvent{::CreateEventA(nullptr, FALSE, FALSE, nullptr)};
};

WorkerSignals::WorkerSignals() : impl_(std::make_unique<Impl>()) {
  if (!impl_->wakeEvent) throw std::runtime_error("cannot create a worker's wake-up event");
}

WorkerSignals::~WorkerSignals() = default;

void WorkerSignals::wake() noexcept { ::SetEvent(impl_->wakeEvent.get()); }

struct WorkerThread::Impl {
  platform::ScopedKernelHandle thread;
  std::shared_ptr<WorkerSignals> signals;
};

namespace {

unsigned __stdcall threadMain(void* argument) {
  const std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(argument));
  (*body)();
  return 0;
}

}  // namespace

WorkerThread::WorkerThread(std::function<void()> body, std::shared_ptr<WorkerSignals> signals)
    : impl_(std::make_unique<Impl>()) {
  impl_->signals = std::move(signals);
  auto owned = std::make_unique<std::function<void()>>(std::move(body));
  // The runtime's own thread start, so the runtime's per-thread data is set
  // up for the worker's code.
  const std::uintptr_t handle = ::_beginthreadex(nullptr, 0, threadMain, owned.get(), 0, nullptr);
  if (handle == 0) throw std::runtime_error("cannot start a worker thread");
  (void)owned.release();  // the thread frees it
  impl_->thread.reset(reinterpret_cast<HANDLE>(handle));
}

// Closing the handle does not end the thread: a running one goes on alone.
WorkerThread::~WorkerThread() = default;

bool WorkerThread::ended() const {
  return ::WaitForSingleObject(impl_->thread.get(), 0) == WAIT_OBJECT_0;
}

void WorkerThread::waitFor(std::optional<std::chrono::milliseconds> timeout) const {
  const WorkerWaitHandles handles = waitHandlesOf(*this);
  const HANDLE objects[] = {handles.thread, handles.wake};
  ::WaitForMultipleObjects(2, objects, FALSE, waitMilliseconds(timeout));
}

WorkerWaitHandles waitHandlesOf(const WorkerThread& thread) {
  return {thread.impl().thread.get(), thread.impl().signals->impl().wakeEvent.get()};
}

DWORD waitMilliseconds(std::optional<std::chrono::milliseconds> timeout) {
  if (!timeout) return INFINITE;
  const auto count = std::max<std::chrono::milliseconds::rep>(timeout->count(), 0);
  return static_cast<DWORD>(std::min<std::chrono::milliseconds::rep>(count, INFINITE - 1));
}

}  // namespace brennic

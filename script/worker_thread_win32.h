#pragma once
// What a Windows wait watches for a worker: its thread (signalled when the
// thread ends) and its auto-reset wake-up event.

#include <windows.h>

#include "script/worker_thread.h"

namespace brennic {

struct WorkerWaitHandles {
  HANDLE thread;
  HANDLE wake;
};

[[nodiscard]] WorkerWaitHandles waitHandlesOf(const WorkerThread& thread);

// A wait of |timeout| as the system's milliseconds (nullopt: INFINITE).
[[nodiscard]] DWORD waitMilliseconds(std::optional<std::chrono::milliseconds> timeout);

}  // namespace brennic

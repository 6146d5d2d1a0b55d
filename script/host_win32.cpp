#include "script/host_win32.h"

#include <windows.h>

#include <string>

#include "script/worker_runner.h"
#include "script/worker_thread_win32.h"

namespace brennic {

namespace {

// Seconds since 1970 as the user's local SYSTEMTIME.
SYSTEMTIME localSystemTime(std::int64_t seconds) {
  constexpr std::int64_t kEpochDifference = 11644473600LL;  // 1601 to 1970
  const std::uint64_t ticks = static_cast<std::uint64_t>(seconds + kEpochDifference) * 10000000ULL;
  FILETIME utc{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  FILETIME local{};
  SYSTEMTIME time{};
  if (!::FileTimeToLocalFileTime(&utc, &local) || !::FileTimeToSystemTime(&local, &time)) {
    ::GetLocalTime(&time);
  }
  return time;
}

UINT iconFlag(MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::kError:
      return MB_ICONERROR;
    case MessageBoxIcon::kWarning:
      return MB_ICONWARNING;
    case MessageBoxIcon::kInformation:
      return MB_ICONINFORMATION;
    case MessageBoxIcon::kQuestion:
      return MB_ICONQUESTION;
    case MessageBoxIcon::kNone:
      break;
  }
  return 0;
}

enum class QueuedMessage { kHandled, kNone, kQuit };

// Handles the next queued message. The quit request is left on the queue for
// the loop that owns the application.
QueuedMessage handleQueuedMessage(const std::function<bool(MSG&)>& preTranslate) {
  MSG message;
  if (!::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return QueuedMessage::kNone;
  if (message.message == WM_QUIT) {
    ::PostQuitMessage(static_cast<int>(message.wParam));
    return QueuedMessage::kQuit;
  }
  if (!preTranslate || !preTranslate(message)) {
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
  return QueuedMessage::kHandled;
}

}  // namespace

void Win32Host::processPendingMessages() {
  while (handleQueuedMessage(preTranslate) == QueuedMessage::kHandled) {
  }
}

void Win32Host::handleOneMessage() {
  MSG message;
  if (!::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) ::WaitMessage();
  (void)handleQueuedMessage(preTranslate);
}

void Win32Host::waitStep(const Worker& worker, std::optional<std::chrono::milliseconds> timeout) {
  const WorkerWaitHandles handles = waitHandlesOf(worker.thread());
  const HANDLE objects[] = {handles.thread, handles.wake};
  // A queued message comes first, so a worker that wakes the wait again and
  // again cannot starve the windows.
  switch (handleQueuedMessage(preTranslate)) {
    case QueuedMessage::kHandled:
      return;
    case QueuedMessage::kQuit:
      // The queue answers at once while the quit request stands: wait for
      // the worker alone.
      ::WaitForMultipleObjects(2, objects, FALSE, waitMilliseconds(timeout));
      return;
    case QueuedMessage::kNone:
      break;
  }
  const DWORD signalled = ::MsgWaitForMultipleObjectsEx(2, objects, waitMilliseconds(timeout),
                                                        QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  if (signalled == WAIT_OBJECT_0 + 2) (void)handleQueuedMessage(preTranslate);
}

void Win32Host::showMessage(std::string_view text, std::string_view caption, MessageBoxIcon icon) {
  const std::string body(text);
  const std::string title(caption);
  ::MessageBoxA(nullptr, body.c_str(), title.c_str(), MB_OK | iconFlag(icon));
}

std::int64_t Win32Host::now() const {
  FILETIME utc;
  ::GetSystemTimeAsFileTime(&utc);
  const std::uint64_t ticks =
      (static_cast<std::uint64_t>(utc.dwHighDateTime) << 32) | utc.dwLowDateTime;
  return static_cast<std::int64_t>(ticks / 10000000ULL) - 11644473600LL;
}

std::string Win32Host::dateText(std::int64_t seconds) const {
  const SYSTEMTIME time = localSystemTime(seconds);
  char buffer[128];
  const int length =
      ::GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, buffer, sizeof buffer);
  return length > 0 ? std::string(buffer, static_cast<std::size_t>(length - 1)) : std::string();
}

std::string Win32Host::timeText(std::int64_t seconds) const {
  const SYSTEMTIME time = localSystemTime(seconds);
  char buffer[128];
  const int length =
      ::GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &time, nullptr, buffer, sizeof buffer);
  return length > 0 ? std::string(buffer, static_cast<std::size_t>(length - 1)) : std::string();
}

}  // namespace brennic

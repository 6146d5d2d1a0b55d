#include "script/host_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <future>
#include <memory>
#include <string>

#include "script/worker_runner.h"

namespace brennic {
namespace {

TEST(Win32Host, DateAndTimeFollowTheUserFormats) {
  Win32Host host;
  // Read between two clock readings: a run across midnight sees either date.
  SYSTEMTIME before;
  GetLocalTime(&before);
  const std::int64_t now = host.now();
  SYSTEMTIME after;
  GetLocalTime(&after);
  const auto shortDate = [](const SYSTEMTIME& time) {
    char text[128] = {};
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, text, sizeof text);
    return std::string(text);
  };
  const std::string date = host.dateText(now);
  EXPECT_TRUE(date == shortDate(before) || date == shortDate(after)) << date;
  EXPECT_FALSE(host.timeText(now).empty());
  EXPECT_NE(host.dateText(0), host.dateText(86400 * 400));
}

TEST(Win32Host, PendingMessagesAreDispatchedWithoutWaiting) {
  Win32Host host;
  // A thread message posted to ourselves is taken off the queue.
  PostThreadMessageA(GetCurrentThreadId(), WM_USER + 7, 0, 0);
  host.processPendingMessages();
  MSG message;
  EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_USER + 7, WM_USER + 7, PM_NOREMOVE));
  PostThreadMessageA(GetCurrentThreadId(), WM_USER + 8, 0, 0);
  host.handleOneMessage();  // one is queued: returns without blocking
  EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_USER + 8, WM_USER + 8, PM_NOREMOVE));
}

// Each step ends for one reason: a queued message (handled), the worker's
// wake-up, the worker's end, or the timeout.
TEST(Win32Host, AWorkerWaitStepEndsOnAMessageAWakeUpOrTheWorkersEnd) {
  Win32Host host;
  auto wake = std::make_shared<std::promise<void>>();
  auto release = std::make_shared<std::promise<void>>();
  Worker worker(
      [waking = wake->get_future().share(),
       released = release->get_future().share()](WorkerControl& control) {
        waking.wait();
        control.wake();
        released.wait();
      },
      nullptr);

  PostThreadMessageA(GetCurrentThreadId(), WM_USER + 9, 0, 0);
  host.waitStep(worker, std::nullopt);
  MSG message;
  EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_USER + 9, WM_USER + 9, PM_NOREMOVE));

  host.waitStep(worker, std::chrono::milliseconds(1));  // nothing happens: the timeout ends it
  EXPECT_FALSE(worker.ended());

  wake->set_value();
  host.waitStep(worker, std::nullopt);  // the wake-up alone ends it
  EXPECT_FALSE(worker.ended());

  release->set_value();
  while (!worker.ended()) host.waitStep(worker, std::nullopt);
  EXPECT_EQ(worker.result().end, WorkerEnd::kCompleted);
}

}  // namespace
}  // namespace brennic

#include "script/host_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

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
  EXPECT_FALSE(host.progressWindowOpen());
  EXPECT_FALSE(host.cancelRequested());
  host.cancel = [] { return true; };
  EXPECT_TRUE(host.cancelRequested());
  // A thread message posted to ourselves is taken off the queue.
  PostThreadMessageA(GetCurrentThreadId(), WM_USER + 7, 0, 0);
  host.processPendingMessages();
  MSG message;
  EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_USER + 7, WM_USER + 7, PM_NOREMOVE));
  PostThreadMessageA(GetCurrentThreadId(), WM_USER + 8, 0, 0);
  host.handleOneMessage();  // one is queued: returns without blocking
  EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_USER + 8, WM_USER + 8, PM_NOREMOVE));
}

}  // namespace
}  // namespace brennic

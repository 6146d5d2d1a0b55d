#include "platform/scoped_handle.h"

#include <gtest/gtest.h>

namespace brennic::platform {
namespace {

TEST(ScopedHandle, ClosesOnResetAndKeepsLastError) {
  ScopedKernelHandle event(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
  ASSERT_TRUE(event.valid());
  HANDLE raw = event.get();
  ::SetLastError(ERROR_FILE_NOT_FOUND);
  event.reset();
  EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(event.valid());
  DWORD flags = 0;
  EXPECT_FALSE(::GetHandleInformation(raw, &flags));
}

TEST(ScopedHandle, MoveTransfersOwnership) {
  ScopedKernelHandle first(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
  ScopedKernelHandle second(std::move(first));
  EXPECT_FALSE(first.valid());
  EXPECT_TRUE(second.valid());
  HANDLE raw = second.release();
  EXPECT_FALSE(second.valid());
  ::CloseHandle(raw);
}

}  // namespace
}  // namespace brennic::platform

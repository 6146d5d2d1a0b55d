// A program that carries the engine's manifest (engine/brennic.manifest, the
// same file as brennic.exe's resource 1) and checks what the loader made of
// it when the process started: the standard controls are those of version 6
// of the common controls, and the process is per-monitor DPI aware.
// Under Wine 8 every process reports per-monitor (not V2) awareness, with a
// manifest or without: there the manifest's DPI values are checked through
// the activation context instead (engine_manifest_win32_test.cpp).

#include <windows.h>
// The common controls build on the types of <windows.h>.
#include <commctrl.h>

#include "gtest/gtest.h"
#include "platform/system_library.h"

namespace {

// A hidden button of this process: its class comes from the process's
// default activation context.
class ProcessButton {
 public:
  ProcessButton()
      : window_(::CreateWindowExW(0, L"Button", L"Next >", WS_POPUP | BS_PUSHBUTTON, 0, 0, 100, 30,
                                  nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr)) {}
  ~ProcessButton() {
    if (window_ != nullptr) ::DestroyWindow(window_);
  }
  ProcessButton(const ProcessButton&) = delete;
  ProcessButton& operator=(const ProcessButton&) = delete;
  [[nodiscard]] HWND get() const { return window_; }

 private:
  HWND window_;
};

TEST(EngineManifestAtStart, StandardControlsAreThoseOfCommonControlsSix) {
  const ProcessButton button;
  ASSERT_NE(button.get(), nullptr);
  // Only the version 6 button knows its ideal size; the older one ignores the message.
  SIZE ideal{};
  EXPECT_TRUE(::SendMessageW(button.get(), BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)));
  EXPECT_GT(ideal.cx, 0);
  EXPECT_GT(ideal.cy, 0);
}

TEST(EngineManifestAtStart, TheProcessIsPerMonitorDpiAware) {
  EXPECT_TRUE(::IsProcessDPIAware());
  // Functions of Windows 10, bound at run time as the engine would: it also
  // runs on systems without them.
  const HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
  using GetContextFn = DPI_AWARENESS_CONTEXT(WINAPI*)();
  using AwarenessFn = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
  const auto threadContext =
      brennic::platform::procAddress<GetContextFn>(user32, "GetThreadDpiAwarenessContext");
  const auto awareness =
      brennic::platform::procAddress<AwarenessFn>(user32, "GetAwarenessFromDpiAwarenessContext");
  ASSERT_NE(threadContext, nullptr);
  ASSERT_NE(awareness, nullptr);
  EXPECT_EQ(awareness(threadContext()), DPI_AWARENESS_PER_MONITOR_AWARE);
}

}  // namespace

#pragma once
// What launch_probe's hook, running inside the watched program, tells the
// probe about each top-level window the moment it is shown. The hook sends it
// with WM_COPYDATA and waits for the probe to take it, so the window is still
// there, as it was shown, while the probe records it.

#include <windows.h>

#include <cstdint>

namespace launch_probe {

// The probe's message window, as hexadecimal text, for the hook to send to.
inline constexpr char kSinkVariable[] = "LAUNCH_PROBE_SINK";
// The hook procedure the probe installs (WH_CALLWNDPROC).
inline constexpr char kHookProcedure[] = "launchProbeCallWndProc";
inline constexpr char kHookLibrary[] = "launch_probe_hook.dll";
// COPYDATASTRUCT::dwData of a ShownWindow.
inline constexpr ULONG_PTR kShownWindowTag = 0x4E574853;  // "SHWN"

// Fixed-size text: both sides are this build's, so the layout is shared as is.
struct ShownWindow {
  std::uint64_t window;
  RECT rect;  // screen pixels
  char className[256];
  char caption[512];
  char messageText[2048];  // a message box's text, empty for other windows
};

}  // namespace launch_probe

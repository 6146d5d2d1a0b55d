// A test build of the archive library vek.lib that holds its loader at a
// gate: when the environment variable BRENNIC_TEST_GATE names an event, the
// library creates that event on load and waits until a test signals it (at
// most two minutes), then works like vek.lib. The engine loads the library
// while its start-up windows are on the screen, so a test can look at them
// for as long as it needs:
//   ui_driver wait-event NAME   (the engine is at the gate)
//   ... screenshots ...
//   ui_driver signal NAME       (start-up goes on)

#include <windows.h>

namespace {

constexpr DWORD kLongestHoldMs = 120000;

void waitAtGate() {
  wchar_t name[256] = {};
  const DWORD length = ::GetEnvironmentVariableW(L"BRENNIC_TEST_GATE", name, 256);
  if (length == 0 || length >= 256) return;
  HANDLE gate = ::CreateEventW(nullptr, TRUE, FALSE, name);
  if (gate == nullptr) return;
  ::WaitForSingleObject(gate, kLongestHoldMs);
  ::CloseHandle(gate);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) waitAtGate();
  return TRUE;
}

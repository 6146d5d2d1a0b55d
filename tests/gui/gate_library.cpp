// A test build of the archive library vek.lib with two gates, each opened by
// an environment variable that names an event:
//
// BRENNIC_TEST_GATE holds the loader: the library creates the event on load
// and waits until a test signals it (at most two minutes), then works like
// vek.lib. The engine loads the library while its start-up windows are on
// the screen, so a test can look at them for as long as it needs:
//   ui_driver wait-event NAME   (the engine is at the gate)
//   ... screenshots ...
//   ui_driver signal NAME       (start-up goes on)
//
// BRENNIC_TEST_HALFWAY_GATE=NAME holds the extraction of an archive named
// NAME.7z (other archives, such as the package's resources, pass) half way:
// once the caller's progress callback has been told that half of the bytes
// are done (and said "go on"), the library creates the event NAME and waits
// for it, then asks the callback again and goes on or stops as it answers
// now. So a test can cancel an extraction at a known point instead of racing
// it.

#include <windows.h>

#include <cwctype>
#include <string>

#include "archive/vek_interface.h"

namespace {

constexpr DWORD kLongestHoldMs = 120000;

// The event a gate variable names, or empty.
std::wstring gateName(const wchar_t* variable) {
  wchar_t name[256] = {};
  const DWORD length = ::GetEnvironmentVariableW(variable, name, 256);
  return length == 0 || length >= 256 ? std::wstring() : std::wstring(name, length);
}

void waitAtGate(const std::wstring& name) {
  if (name.empty()) return;
  HANDLE gate = ::CreateEventW(nullptr, TRUE, FALSE, name.c_str());
  if (gate == nullptr) return;
  ::WaitForSingleObject(gate, kLongestHoldMs);
  ::CloseHandle(gate);
}

// Extractions never overlap (the engine serialises them), so one slot holds
// the callback of the running one.
brennic::archive::VekProgressCallback gCallerProgress = nullptr;
std::wstring gHalfWayGate;
bool gHeld = false;

// True when the archive's file name is |gate| + ".7z" (ASCII letter case ignored).
bool isGatedArchive(const char* archivePath, const std::wstring& gate) {
  if (gate.empty() || archivePath == nullptr) return false;
  std::string name(archivePath);
  name.erase(0, name.find_last_of("\\/") + 1);
  const std::wstring wanted = gate + L".7z";
  if (name.size() != wanted.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (std::towlower(static_cast<unsigned char>(name[i])) != std::towlower(wanted[i]))
      return false;
  }
  return true;
}

std::int32_t VEK_CALL progressHeldHalfWay(const char* path, std::uint64_t done,
                                          std::uint64_t total) {
  const std::int32_t answer = gCallerProgress(path, done, total);
  if (gHeld || answer == 0 || done * 2 < total) return answer;
  gHeld = true;
  waitAtGate(gHalfWayGate);
  return gCallerProgress(path, done, total);
}

}  // namespace

extern "C" std::int32_t VEK_CALL
GatedExtractArchive(const char* archivePath, std::uint32_t mode, const char* destination,
                    const brennic::archive::VekTargetList* targets, std::uint32_t pathFlag,
                    const char* password, brennic::archive::VekPasswordCallback passwordCallback,
                    brennic::archive::VekProgressCallback progressCallback,
                    brennic::archive::VekNoticeCallback noticeCallback,
                    brennic::archive::VekOverwriteCallback overwriteCallback) {
  brennic::archive::VekProgressCallback progress = progressCallback;
  const std::wstring gate = gateName(L"BRENNIC_TEST_HALFWAY_GATE");
  if (progressCallback != nullptr && isGatedArchive(archivePath, gate)) {
    gCallerProgress = progressCallback;
    gHalfWayGate = gate;
    gHeld = false;
    progress = progressHeldHalfWay;
  }
  return ExtractArchive(archivePath, mode, destination, targets, pathFlag, password,
                        passwordCallback, progress, noticeCallback, overwriteCallback);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) waitAtGate(gateName(L"BRENNIC_TEST_GATE"));
  return TRUE;
}

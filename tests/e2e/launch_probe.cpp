// Starts a program, waits for it and prints its full 32-bit exit code (a Wine
// process's own exit status keeps only 8 bits). A hook installed in the
// program's main thread before it runs reports every top-level window that
// thread shows, at the moment it is shown, so a window that lives only for a
// moment is seen as surely as one that stays. Message boxes are answered, so
// runs that would block on a box end and show what the box said.
//
//   launch_probe PROGRAM [ARGS...]
// Environment: PROBE_COMMAND_LINE replaces the built command line verbatim;
// PROBE_TIMEOUT_MS (default 60000) ends a program that hangs;
// PROBE_BOX_DELAY_MS leaves message boxes open that long (for screenshots).
// Output lines, in the order things happened:
//   "window <class> <left> <top> <width> <height> <caption>" (screen pixels;
//   each window once), "message <caption>|<text>", then "exit <code>" or
//   "timeout". Failing to start prints "start-failed <error>" or
//   "hook-failed <error>".

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/scoped_handle.h"
#include "platform/system_library.h"
#include "tests/e2e/launch_probe_report.h"

namespace {

using brennic::platform::ScopedKernelHandle;

constexpr char kSinkClass[] = "LaunchProbeSink";

std::string quoted(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) return argument;
  std::string result(1, '"');
  for (char c : argument) {
    if (c == '"') result.push_back('\\');
    result.push_back(c);
  }
  result.push_back('"');
  return result;
}

DWORD environmentNumber(const char* name, DWORD fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::strtoul(text, nullptr, 10) : fallback;
}

// Message boxes waiting for their answer, and the windows already reported.
struct Watch {
  DWORD boxDelay = 0;
  std::set<std::uint64_t> reported;
  struct Box {
    HWND window;
    DWORD dueAt;
  };
  std::vector<Box> boxes;

  void record(const launch_probe::ShownWindow& shown) {
    if (!reported.insert(shown.window).second) return;
    const RECT& r = shown.rect;
    std::printf("window %s %ld %ld %ld %ld %s\n", shown.className, r.left, r.top, r.right - r.left,
                r.bottom - r.top, shown.caption);
    if (std::string(shown.className) == "#32770") {
      std::printf("message %s|%s\n", shown.caption, shown.messageText);
      boxes.push_back({reinterpret_cast<HWND>(shown.window), ::GetTickCount() + boxDelay});
    }
  }

  // Answers the boxes whose time has come; returns how long until the next.
  DWORD answerDueBoxes() {
    DWORD next = INFINITE;
    const DWORD now = ::GetTickCount();
    for (auto box = boxes.begin(); box != boxes.end();) {
      const auto left = static_cast<LONG>(box->dueAt - now);
      if (left > 0) {
        next = std::min<DWORD>(next, static_cast<DWORD>(left));
        ++box;
        continue;
      }
      ::PostMessageA(box->window, WM_COMMAND, IDOK, 0);
      ::PostMessageA(box->window, WM_CLOSE, 0, 0);
      box = boxes.erase(box);
    }
    return next;
  }
};

LRESULT CALLBACK sinkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COPYDATA) {
    auto* watch = reinterpret_cast<Watch*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (watch == nullptr || data.dwData != launch_probe::kShownWindowTag ||
        data.cbData != sizeof(launch_probe::ShownWindow)) {
      return FALSE;
    }
    watch->record(*static_cast<const launch_probe::ShownWindow*>(data.lpData));
    return TRUE;
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}

HWND createSink(Watch& watch) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = sinkProc;
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kSinkClass;
  ::RegisterClassA(&windowClass);
  const HWND sink = ::CreateWindowExA(0, kSinkClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      windowClass.hInstance, nullptr);
  if (sink != nullptr) ::SetWindowLongPtrA(sink, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&watch));
  return sink;
}

// The hook library beside this program.
HMODULE loadHookLibrary() {
  char path[MAX_PATH] = {};
  const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  folder.erase(folder.find_last_of("\\/") + 1);
  return ::LoadLibraryA((folder + launch_probe::kHookLibrary).c_str());
}

void pumpMessages() {
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
}

}  // namespace

int main(int argc, char** argv) {
  // Every line reaches the test at once and none is lost if the probe dies.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  if (argc < 2) {
    std::fprintf(stderr, "usage: launch_probe PROGRAM [ARGS...]\n");
    return 2;
  }
  std::string commandLine = quoted(argv[1]);
  for (int i = 2; i < argc; ++i) commandLine.append(1, ' ').append(quoted(argv[i]));
  if (const char* verbatim = std::getenv("PROBE_COMMAND_LINE")) commandLine = verbatim;
  const DWORD timeout = environmentNumber("PROBE_TIMEOUT_MS", 60000);

  Watch watch;
  watch.boxDelay = environmentNumber("PROBE_BOX_DELAY_MS", 0);
  const HWND sink = createSink(watch);
  const HMODULE hookLibrary = loadHookLibrary();
  const auto hookProcedure = hookLibrary != nullptr ? brennic::platform::procAddress<HOOKPROC>(
                                                          hookLibrary, launch_probe::kHookProcedure)
                                                    : nullptr;
  if (sink == nullptr || hookProcedure == nullptr) {
    const DWORD error = ::GetLastError();
    std::printf("hook-failed %lu\n", error);
    return 3;
  }
  char sinkText[32];
  std::snprintf(sinkText, sizeof sinkText, "%llx",
                static_cast<unsigned long long>(reinterpret_cast<INT_PTR>(sink)));
  ::SetEnvironmentVariableA(launch_probe::kSinkVariable, sinkText);

  // Started suspended: the hook is in place before the program's first window.
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!::CreateProcessA(argv[1], commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                        nullptr, nullptr, &startup, &started)) {
    const DWORD error = ::GetLastError();
    std::printf("start-failed %lu\n", error);
    return 3;
  }
  const ScopedKernelHandle process(started.hProcess);
  const ScopedKernelHandle thread(started.hThread);
  const HHOOK hook =
      ::SetWindowsHookExA(WH_CALLWNDPROC, hookProcedure, hookLibrary, started.dwThreadId);
  if (hook == nullptr) {
    const DWORD error = ::GetLastError();
    std::printf("hook-failed %lu\n", error);
    ::TerminateProcess(process.get(), 0xDEAD);
    return 3;
  }
  ::ResumeThread(thread.get());

  const DWORD begin = ::GetTickCount();
  for (;;) {
    pumpMessages();
    const DWORD nextBox = watch.answerDueBoxes();
    const DWORD elapsed = ::GetTickCount() - begin;
    if (elapsed >= timeout) {
      ::TerminateProcess(process.get(), 0xDEAD);
      std::printf("timeout\n");
      return 4;
    }
    const HANDLE waitFor = process.get();
    if (::MsgWaitForMultipleObjects(1, &waitFor, FALSE, std::min(timeout - elapsed, nextBox),
                                    QS_ALLINPUT) == WAIT_OBJECT_0) {
      break;
    }
  }
  ::UnhookWindowsHookEx(hook);
  DWORD code = 0;
  ::GetExitCodeProcess(process.get(), &code);
  std::printf("exit %lu\n", code);
  return 0;
}

// Starts a program, waits for it and prints its full 32-bit exit code (a Wine
// process's own exit status keeps only 8 bits). While it waits it reports the
// program's visible top-level windows and answers its message boxes, so
// runs that would block on a box end and show what the box said.
//
//   launch_probe PROGRAM [ARGS...]
// Environment: PROBE_COMMAND_LINE replaces the built command line verbatim;
// PROBE_TIMEOUT_MS (default 60000) ends a program that hangs;
// PROBE_BOX_DELAY_MS leaves message boxes open that long (for screenshots).
// Output lines: "window <class> <left> <top> <width> <height>" (screen
// pixels), "message <caption>|<text>", "exit <code>"
// or "timeout".

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace {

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

struct Watch {
  DWORD processId;
  DWORD boxDelay;  // how long a message box stays before it is answered
  std::set<HWND> seen;
  std::map<HWND, DWORD> boxesSeenAt;
};

BOOL CALLBACK inspectWindow(HWND window, LPARAM context) {
  auto& watch = *reinterpret_cast<Watch*>(context);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  if (owner != watch.processId || !::IsWindowVisible(window)) return TRUE;
  char className[256] = {};
  ::GetClassNameA(window, className, sizeof className);
  if (watch.seen.insert(window).second) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    std::printf("window %s %ld %ld %ld %ld\n", className, rect.left, rect.top,
                rect.right - rect.left, rect.bottom - rect.top);
  }
  if (std::string(className) == "#32770") {
    const DWORD now = ::GetTickCount();
    const DWORD seenAt = watch.boxesSeenAt.try_emplace(window, now).first->second;
    if (now - seenAt < watch.boxDelay) return TRUE;
    char caption[512] = {};
    char text[2048] = {};
    ::GetWindowTextA(window, caption, sizeof caption);
    ::GetDlgItemTextA(window, 0xFFFF, text, sizeof text);  // the message box's text control
    std::printf("message %s|%s\n", caption, text);
    std::fflush(stdout);
    ::PostMessageA(window, WM_COMMAND, IDOK, 0);
    ::PostMessageA(window, WM_CLOSE, 0, 0);
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: launch_probe PROGRAM [ARGS...]\n");
    return 2;
  }
  std::string commandLine = quoted(argv[1]);
  for (int i = 2; i < argc; ++i) commandLine.append(1, ' ').append(quoted(argv[i]));
  if (const char* verbatim = std::getenv("PROBE_COMMAND_LINE")) commandLine = verbatim;
  DWORD timeout = 60000;
  if (const char* text = std::getenv("PROBE_TIMEOUT_MS")) timeout = std::strtoul(text, nullptr, 10);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessA(argv[1], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
    std::printf("start-failed %lu\n", ::GetLastError());
    return 3;
  }
  DWORD boxDelay = 0;
  if (const char* text = std::getenv("PROBE_BOX_DELAY_MS"))
    boxDelay = std::strtoul(text, nullptr, 10);
  Watch watch{process.dwProcessId, boxDelay, {}, {}};
  const DWORD started = ::GetTickCount();
  for (;;) {
    const DWORD wait = ::WaitForSingleObject(process.hProcess, 50);
    ::EnumWindows(inspectWindow, reinterpret_cast<LPARAM>(&watch));
    if (wait == WAIT_OBJECT_0) break;
    if (::GetTickCount() - started > timeout) {
      ::TerminateProcess(process.hProcess, 0xDEAD);
      std::printf("timeout\n");
      return 4;
    }
  }
  DWORD code = 0;
  ::GetExitCodeProcess(process.hProcess, &code);
  std::printf("exit %lu\n", code);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return 0;
}

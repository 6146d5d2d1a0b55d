#include "tests/gui/driver/commands.h"

#include <windows.h>
// After windows.h: it needs its types.
#include <tlhelp32.h>

#include <cstdio>

#include "platform/scoped_handle.h"
#include "tests/gui/driver/common_controls.h"
#include "tests/gui/driver/control_actions.h"
#include "tests/gui/driver/control_state.h"
#include "tests/gui/driver/driver_error.h"
#include "tests/gui/driver/output.h"
#include "tests/gui/driver/system_dialogs.h"
#include "tests/gui/driver/text.h"
#include "tests/gui/driver/user_input.h"
#include "tests/gui/driver/waiting.h"
#include "tests/gui/driver/window_search.h"

namespace brennic::gui {
namespace {

// Timing a window checks more often than other waits: the figure is only as
// fine as this (the system raises no event when a window is shown).
constexpr unsigned kTimingPollMs = 2;

[[noreturn]] void timedOut(const Deadline& deadline, const std::string& what) {
  throw DriverError(kExitTimeout,
                    "timed out after " + std::to_string(deadline.totalMs()) + " ms: " + what);
}

void listWindows(const Request& request, const Deadline&) {
  for (HWND window : matchingWindows(request.window)) printLine(describeWindow(window));
}

void waitWindow(const Request& request, const Deadline& deadline) {
  printLine(describeWindow(waitForTarget(request, deadline, false).top));
}

void waitGone(const Request& request, const Deadline& deadline) {
  if (!waitFor(deadline, [&] { return !findTarget(request); })) {
    timedOut(deadline, describeSelectors(request) + " is still there");
  }
}

// Until the target has the field with that value.
Target waitForValue(const Request& request, const Deadline& deadline, const std::string& field,
                    const std::string& value) {
  const std::string line = field + " " + value;
  std::vector<Field> last;
  const auto reached = [&]() -> std::optional<Target> {
    std::optional<Target> target = findTarget(request);
    if (!target) return std::nullopt;
    last = readControl(target->control, field);
    if (!hasLine(last, line)) return std::nullopt;
    return target;
  };
  if (std::optional<Target> target = waitFor(deadline, reached)) return *target;
  const Field* seen = findField(last, field);
  timedOut(deadline, describeSelectors(request) + ": wanted '" + line + "', last " +
                         (seen != nullptr ? "'" + field + " " + seen->value + "'"
                                          : std::string("without that field")));
}

void waitField(const Request& request, const Deadline& deadline) {
  (void)waitForValue(request, deadline, toUtf8(request.arguments[0]),
                     toUtf8(request.arguments[1]));
}

// Until the target has the field with a value other than |from| (a progress
// bar that has moved, for one).
Target waitForChange(const Request& request, const Deadline& deadline, const std::string& field,
                     const std::string& from) {
  std::vector<Field> last;
  const auto changed = [&]() -> std::optional<Target> {
    std::optional<Target> target = findTarget(request);
    if (!target) return std::nullopt;
    last = readControl(target->control, field);
    const Field* seen = findField(last, field);
    if (seen == nullptr || seen->value == from) return std::nullopt;
    return target;
  };
  if (std::optional<Target> target = waitFor(deadline, changed)) return *target;
  timedOut(deadline, describeSelectors(request) + ": " + field + " stayed '" + from + "'");
}

void waitFieldChanged(const Request& request, const Deadline& deadline) {
  (void)waitForChange(request, deadline, toUtf8(request.arguments[0]),
                      toUtf8(request.arguments[1]));
}

void read(const Request& request, const Deadline& deadline) {
  const Target target = waitForTarget(request, deadline, false);
  const std::string only = request.arguments.empty() ? "" : toUtf8(request.arguments[0]);
  const std::vector<Field> fields = readControl(target.control, only);
  for (const Field& field : fields) {
    if (only.empty()) {
      printLine(field.name + " " + field.value);
    } else if (field.name == only) {
      printLine(field.value);
    }
  }
}

BOOL CALLBACK printChild(HWND control, LPARAM) {
  const std::wstring name = controlName(control);
  const RECT rect = screenRect(control);
  printLine(toUtf8(windowClass(control)) + " " + std::to_string(::GetDlgCtrlID(control)) + " " +
            (name.empty() ? "-" : toUtf8(name)) + " " +
            (::IsWindowVisible(control) ? "visible" : "hidden") + " " +
            (::IsWindowEnabled(control) ? "enabled" : "disabled") + " " +
            std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
            std::to_string(rect.right) + " " + std::to_string(rect.bottom) + " " +
            escapeLineBreaks(windowText(control)));
  return TRUE;
}

void listControls(const Request& request, const Deadline& deadline) {
  const Target target = waitForTarget(request, deadline, false);
  ::EnumChildWindows(target.control, printChild, 0);
}

void click(const Request& request, const Deadline& deadline) {
  const Target target = waitForTarget(request, deadline, true);
  clickControl(target.top, target.control, request.realMouse, deadline);
}

// A real left click on a tree item's icon.
void clickIcon(const Request& request, const Deadline& deadline) {
  const Target target = waitForTarget(request, deadline, true);
  const POINT point =
      treeItemIconPoint(target.control, treeItemAt(target.control, request.arguments[0]));
  bringToForeground(target.top, deadline);
  clickAt(point);
  settleInput(target.control);
}

void setText(const Request& request, const Deadline& deadline) {
  setControlText(waitForTarget(request, deadline, true).control, request.arguments[0]);
}

void type(const Request& request, const Deadline& deadline) {
  const Target target = waitForTarget(request, deadline, true);
  bringToForeground(target.top, deadline);
  if (target.control != target.top) focusControl(target.control, deadline);
  // The typing replaces what the field holds, as after tabbing into it.
  if (kindOf(target.control) == ControlKind::kEdit) sendTo(target.control, EM_SETSEL, 0, -1);
  typeText(request.arguments[0]);
  settleInput(target.control);
}

void keys(const Request& request, const Deadline& deadline) {
  const bool aimed = request.window.caption || request.window.captionHas ||
                     request.window.className || !request.control.empty();
  if (aimed) {
    const Target target = waitForTarget(request, deadline, true);
    bringToForeground(target.top, deadline);
    if (target.control != target.top) focusControl(target.control, deadline);
  }
  pressKeys(request.arguments);
  if (HWND foreground = ::GetForegroundWindow()) settleInput(foreground);
}

void select(const Request& request, const Deadline& deadline) {
  selectItem(waitForTarget(request, deadline, true).control, request.arguments[0]);
}

void check(const Request& request, const Deadline& deadline) {
  const std::wstring& state = request.arguments[0];
  if (state != L"on" && state != L"off") throw DriverError(kExitUsage, "check on|off [ITEM]");
  const Target target = waitForTarget(request, deadline, true);
  const std::wstring item = request.arguments.size() > 1 ? request.arguments[1] : L"";
  setChecked(target.top, target.control, state == L"on", item, deadline);
}

void scroll(const Request& request, const Deadline& deadline) {
  long long count = 1;
  if (request.arguments.size() > 1 && (!parseNumber(request.arguments[1], count) || count < 1)) {
    throw DriverError(kExitUsage, "scroll DIRECTION [COUNT]");
  }
  const Target target = waitForTarget(request, deadline, true);
  scrollControl(target.top, target.control, request.arguments[0], static_cast<int>(count),
                request.realMouse, deadline);
}

void close(const Request& request, const Deadline& deadline) {
  ::PostMessageW(waitForTarget(request, deadline, false).top, WM_CLOSE, 0, 0);
}

// The first top-level window of the selector's class in another process,
// hidden ones too (a service window, a dialog taken off the screen), with
// the selector's caption when it names one.
HWND anyWindowOfClass(const WindowSelector& selector) {
  const wchar_t* className = selector.className->c_str();
  for (HWND window = ::FindWindowExW(nullptr, nullptr, className, nullptr); window != nullptr;
       window = ::FindWindowExW(nullptr, window, className, nullptr)) {
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == ::GetCurrentProcessId()) continue;
    const std::wstring caption = windowText(window);
    if (selector.caption && caption != *selector.caption) continue;
    if (selector.captionHas && caption.find(*selector.captionHas) == std::wstring::npos) continue;
    return window;
  }
  return nullptr;
}

void post(const Request& request, const Deadline& deadline) {
  long long message = 0, wParam = 0, lParam = 0;
  if (!request.window.className || !parseNumber(request.arguments[0], message) ||
      !parseNumber(request.arguments[1], wParam) || !parseNumber(request.arguments[2], lParam)) {
    throw DriverError(kExitUsage, "post MESSAGE WPARAM LPARAM --class CLASS");
  }
  const HWND target = waitFor(deadline, [&] { return anyWindowOfClass(request.window); });
  if (target == nullptr) timedOut(deadline, "no window " + describeSelectors(request));
  if (!::PostMessageW(target, static_cast<UINT>(message), static_cast<WPARAM>(wParam),
                      static_cast<LPARAM>(lParam))) {
    throw DriverError(kExitFailed, "cannot post the message");
  }
}

// A real left click at a screen point, for what has no window of its own
// (an icon in the shell's notification area).
void clickAtPoint(const Request& request, const Deadline&) {
  long long x = 0, y = 0;
  if (!parseNumber(request.arguments[0], x) || !parseNumber(request.arguments[1], y)) {
    throw DriverError(kExitUsage, "click-at X Y");
  }
  clickAt(POINT{static_cast<LONG>(x), static_cast<LONG>(y)});
}

void messageBox(const Request& request, const Deadline& deadline) {
  answerMessageBox(request, request.arguments[0], deadline);
}

void browse(const Request& request, const Deadline& deadline) {
  const std::wstring& answer = request.arguments[0];
  if (answer == L"ok" && request.arguments.size() == 2) {
    answerFolderBrowser(request, &request.arguments[1], deadline);
  } else if (answer == L"cancel" && request.arguments.size() == 1) {
    answerFolderBrowser(request, nullptr, deadline);
  } else {
    throw DriverError(kExitUsage, "browse ok PATH | browse cancel");
  }
}

platform::ScopedKernelHandle awaitEvent(const std::wstring& name, const Deadline& deadline) {
  platform::ScopedKernelHandle event;
  const bool opened = waitFor(deadline, [&] {
    event.reset(::OpenEventW(EVENT_MODIFY_STATE | SYNCHRONIZE, FALSE, name.c_str()));
    return event.valid();
  });
  if (!opened) timedOut(deadline, "no event named " + toUtf8(name));
  return event;
}

void waitEvent(const Request& request, const Deadline& deadline) {
  (void)awaitEvent(request.arguments[0], deadline);
}

void signal(const Request& request, const Deadline& deadline) {
  const platform::ScopedKernelHandle event = awaitEvent(request.arguments[0], deadline);
  if (!::SetEvent(event.get())) throw DriverError(kExitFailed, "cannot signal the event");
}

std::wstring quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
  std::wstring result(1, L'"');
  for (wchar_t c : argument) {
    if (c == L'"') result.push_back(L'\\');
    result.push_back(c);
  }
  result.push_back(L'"');
  return result;
}

double millisecondsSince(const LARGE_INTEGER& start) {
  LARGE_INTEGER now{}, frequency{};
  ::QueryPerformanceCounter(&now);
  ::QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 /
         static_cast<double>(frequency.QuadPart);
}

void timeWindow(const Request& request, const Deadline& deadline) {
  if (request.program.empty()) throw DriverError(kExitUsage, "time-window ... -- PROGRAM [ARG...]");
  std::wstring commandLine;
  for (const std::wstring& word : request.program) {
    commandLine += (commandLine.empty() ? L"" : L" ") + quoted(word);
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  LARGE_INTEGER start{};
  ::QueryPerformanceCounter(&start);
  if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
    throw DriverError(kExitFailed, "cannot start " + toUtf8(commandLine) + " (error " +
                                       std::to_string(::GetLastError()) + ")");
  }
  const platform::ScopedKernelHandle process(started.hProcess);
  const platform::ScopedKernelHandle thread(started.hThread);
  const auto shown = waitFor(deadline, kTimingPollMs, [&]() -> HWND {
    for (HWND window : matchingWindows(request.window)) {
      DWORD owner = 0;
      ::GetWindowThreadProcessId(window, &owner);
      if (owner == started.dwProcessId) return window;
    }
    return nullptr;
  });
  if (shown == nullptr) {
    ::TerminateProcess(process.get(), kExitTimeout);
    timedOut(deadline, "no window of " + toUtf8(commandLine));
  }
  char figure[32];
  std::snprintf(figure, sizeof figure, "%.1f", millisecondsSince(start));
  printLine(std::string("shown ") + figure);
  if (request.close) ::PostMessageW(shown, WM_CLOSE, 0, 0);
  // For programs that refuse a plain close (a wizard asks first).
  if (request.terminate) ::TerminateProcess(process.get(), 0);
  if (::WaitForSingleObject(process.get(), deadline.remainingMs()) != WAIT_OBJECT_0) {
    ::TerminateProcess(process.get(), kExitTimeout);
    timedOut(deadline, "the program did not end");
  }
  DWORD code = 0;
  ::GetExitCodeProcess(process.get(), &code);
  printLine("exit " + std::to_string(code));
}

// Every thread of the process that owns the target window gets |action|.
void forEachThreadOf(HWND window, DWORD(WINAPI* action)(HANDLE)) {
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  const platform::ScopedKernelHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  if (!snapshot) throw DriverError(kExitFailed, "cannot list the threads of the window's process");
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Thread32First(snapshot.get(), &entry); more;
       more = ::Thread32Next(snapshot.get(), &entry)) {
    if (entry.th32OwnerProcessID != process) continue;
    const platform::ScopedKernelHandle thread(
        ::OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID));
    if (thread) action(thread.get());
  }
}

// A fast program caught in the act: freeze suspends the process that owns
// the target (its windows keep what they show, for a screenshot), at once
// or, given FIELD VALUE, the moment the target's FIELD reads VALUE; thaw
// lets it go on. Neither sends the frozen windows a message.
void freeze(const Request& request, const Deadline& deadline) {
  const Target target = request.arguments.empty()
                            ? waitForTarget(request, deadline, false)
                            : waitForValue(request, deadline, toUtf8(request.arguments[0]),
                                           toUtf8(request.arguments[1]));
  forEachThreadOf(target.top, ::SuspendThread);
}

void thaw(const Request& request, const Deadline& deadline) {
  forEachThreadOf(waitForTarget(request, deadline, false).top, ::ResumeThread);
}

struct Command {
  const wchar_t* name;
  std::size_t minimumArguments;
  std::size_t maximumArguments;
  void (*run)(const Request&, const Deadline&);
};

constexpr std::size_t kAny = static_cast<std::size_t>(-1);

constexpr Command kCommands[] = {
    {L"windows", 0, 0, listWindows},
    {L"wait-window", 0, 0, waitWindow},
    {L"wait-gone", 0, 0, waitGone},
    {L"wait", 2, 2, waitField},
    {L"wait-not", 2, 2, waitFieldChanged},
    {L"read", 0, 1, read},
    {L"list", 0, 0, listControls},
    {L"click", 0, 0, click},
    {L"click-at", 2, 2, clickAtPoint},
    {L"click-icon", 1, 1, clickIcon},
    {L"set-text", 1, 1, setText},
    {L"type", 1, 1, type},
    {L"keys", 1, kAny, keys},
    {L"select", 1, 1, select},
    {L"check", 1, 2, check},
    {L"scroll", 1, 2, scroll},
    {L"close", 0, 0, close},
    {L"post", 3, 3, post},
    {L"msgbox", 1, 1, messageBox},
    {L"browse", 1, 2, browse},
    {L"wait-event", 1, 1, waitEvent},
    {L"signal", 1, 1, signal},
    {L"time-window", 0, 0, timeWindow},
    {L"freeze", 0, 2, freeze},
    {L"thaw", 0, 0, thaw},
};

}  // namespace

void runCommand(const Request& request) {
  for (const Command& command : kCommands) {
    if (request.command != command.name) continue;
    const std::size_t count = request.arguments.size();
    if (count < command.minimumArguments || count > command.maximumArguments) {
      throw DriverError(kExitUsage, "wrong number of arguments for " + toUtf8(request.command));
    }
    command.run(request, Deadline(request.timeoutMs));
    return;
  }
  throw DriverError(kExitUsage, "unknown command " + toUtf8(request.command));
}

const char* commandSummary() {
  return "commands (selectors: --caption T --caption-has T --class C; --name N --ctl-class C\n"
         "  --index I --text T --id I; --timeout MS, default 30000):\n"
         "  windows | wait-window | wait-gone | wait FIELD VALUE | wait-not FIELD VALUE\n"
         "  read [FIELD] | list\n"
         "  click [--mouse] | click-at X Y | click-icon ITEM | set-text TEXT | type TEXT | keys "
         "KEY... | select "
         "ITEM\n"
         "  check on|off [ITEM] | scroll DIRECTION [COUNT] [--mouse] | close\n"
         "  post MESSAGE WPARAM LPARAM --class CLASS [--caption T | --caption-has T]\n"
         "  msgbox BUTTON | browse ok PATH | browse cancel | wait-event NAME | signal NAME\n"
         "  time-window [--close | --terminate] -- PROGRAM [ARG...] | freeze [FIELD VALUE] | thaw\n"
         "exit codes: 0 done, 1 failed, 2 usage, 3 timed out\n";
}

}  // namespace brennic::gui

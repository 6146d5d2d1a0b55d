#include "tests/gui/driver/user_input.h"

#include <cwctype>

#include "tests/gui/driver/driver_error.h"
#include "tests/gui/driver/text.h"
#include "tests/gui/driver/window_search.h"

namespace brennic::gui {
namespace {

struct NamedKey {
  const wchar_t* name;
  WORD key;
};

constexpr NamedKey kNamedKeys[] = {
    {L"Enter", VK_RETURN},  {L"Return", VK_RETURN}, {L"Escape", VK_ESCAPE},  {L"Esc", VK_ESCAPE},
    {L"Tab", VK_TAB},       {L"Space", VK_SPACE},   {L"Backspace", VK_BACK}, {L"Delete", VK_DELETE},
    {L"Insert", VK_INSERT}, {L"Home", VK_HOME},     {L"End", VK_END},        {L"PageUp", VK_PRIOR},
    {L"PageDown", VK_NEXT}, {L"Up", VK_UP},         {L"Down", VK_DOWN},      {L"Left", VK_LEFT},
    {L"Right", VK_RIGHT},   {L"Shift", VK_SHIFT},   {L"Ctrl", VK_CONTROL},   {L"Alt", VK_MENU},
    {L"Apps", VK_APPS},
};

// Keys that sit in the extended block of the keyboard: their scan codes need
// the extended flag, or they arrive as keypad keys.
bool isExtended(WORD key) {
  switch (key) {
    case VK_DELETE:
    case VK_INSERT:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_APPS:
      return true;
    default:
      return false;
  }
}

WORD keyCode(const std::wstring& name) {
  for (const NamedKey& named : kNamedKeys) {
    if (::_wcsicmp(named.name, name.c_str()) == 0) return named.key;
  }
  if (name.size() > 1 && (name[0] == L'F' || name[0] == L'f')) {
    long long number = 0;
    if (parseNumber(name.substr(1), number) && number >= 1 && number <= 12) {
      return static_cast<WORD>(VK_F1 + number - 1);
    }
  }
  if (name.size() == 1 && std::iswalnum(name[0])) {
    return static_cast<WORD>(std::towupper(name[0]));  // letters and digits are their own codes
  }
  throw DriverError(kExitUsage, "unknown key " + toUtf8(name));
}

INPUT keyEvent(WORD key, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (down ? 0 : KEYEVENTF_KEYUP) | (isExtended(key) ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

void send(std::vector<INPUT>& inputs) {
  if (inputs.empty()) return;
  const UINT sent = ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  if (sent != inputs.size()) {
    throw DriverError(kExitFailed, "SendInput took " + std::to_string(sent) + " of " +
                                       std::to_string(inputs.size()) + " events");
  }
}

INPUT mouseEvent(POINT point, DWORD flags, DWORD data = 0) {
  // Absolute coordinates run from 0 to 65535 across the primary screen.
  const int width = ::GetSystemMetrics(SM_CXSCREEN);
  const int height = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = static_cast<LONG>((point.x * 65535LL + width / 2) / (width - 1));
  input.mi.dy = static_cast<LONG>((point.y * 65535LL + height / 2) / (height - 1));
  input.mi.mouseData = data;
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  return input;
}

}  // namespace

void pressKeys(const std::vector<std::wstring>& keys) {
  for (const std::wstring& chord : keys) {
    std::vector<WORD> parts;
    std::size_t start = 0;
    for (;;) {
      const std::size_t plus = chord.find(L'+', start);
      parts.push_back(keyCode(chord.substr(start, plus - start)));
      if (plus == std::wstring::npos) break;
      start = plus + 1;
    }
    std::vector<INPUT> inputs;
    for (WORD key : parts) inputs.push_back(keyEvent(key, true));
    for (auto key = parts.rbegin(); key != parts.rend(); ++key) {
      inputs.push_back(keyEvent(*key, false));
    }
    send(inputs);
  }
}

void typeText(std::wstring_view text) {
  std::vector<INPUT> inputs;
  for (wchar_t character : text) {
    for (bool down : {true, false}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wScan = character;
      input.ki.dwFlags = KEYEVENTF_UNICODE | (down ? 0 : KEYEVENTF_KEYUP);
      inputs.push_back(input);
    }
  }
  send(inputs);
}

void clickAt(POINT point) {
  std::vector<INPUT> inputs{mouseEvent(point, 0), mouseEvent(point, MOUSEEVENTF_LEFTDOWN),
                            mouseEvent(point, MOUSEEVENTF_LEFTUP)};
  send(inputs);
}

void turnWheelAt(POINT point, int notches) {
  std::vector<INPUT> inputs{
      mouseEvent(point, 0),
      mouseEvent(point, MOUSEEVENTF_WHEEL, static_cast<DWORD>(notches * WHEEL_DELTA))};
  send(inputs);
}

void bringToForeground(HWND top, const Deadline& deadline) {
  const bool done = waitFor(deadline, [&] {
    if (::GetForegroundWindow() == top) return true;
    ::SetForegroundWindow(top);
    return false;
  });
  if (!done) {
    throw DriverError(kExitTimeout, "window " + describeWindow(top) + " did not come to the front");
  }
}

void focusControl(HWND control, const Deadline& deadline) {
  const DWORD self = ::GetCurrentThreadId();
  const DWORD target = ::GetWindowThreadProcessId(control, nullptr);
  const bool done = waitFor(deadline, [&] {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (::GetGUIThreadInfo(target, &info) && info.hwndFocus == control) return true;
    // Sharing the target's input state lets this thread move its focus.
    if (::AttachThreadInput(self, target, TRUE)) {
      ::SetFocus(control);
      ::AttachThreadInput(self, target, FALSE);
    }
    return false;
  });
  if (!done) {
    throw DriverError(kExitTimeout,
                      "control " + describeWindow(control) + " did not take the focus");
  }
}

void settleInput(HWND window) {
  // The input may have closed the window: then there is nothing to wait for.
  DWORD_PTR ignored = 0;
  for (int round = 0; round < 2; ++round) {
    ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored);
  }
}

POINT centreOf(HWND window) {
  const RECT rect = screenRect(window);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

}  // namespace brennic::gui

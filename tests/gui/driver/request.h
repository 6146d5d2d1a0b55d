#pragma once
// One driver command as the test wrote it:
//   COMMAND [ARGUMENT...] [--OPTION VALUE | --FLAG]... [-- PROGRAM ARGUMENT...]
// Options may stand anywhere after the command.

#include <optional>
#include <string>
#include <vector>

namespace brennic::gui {

// Which top-level window a command is about. Empty: every visible one.
struct WindowSelector {
  std::optional<std::wstring> caption;     // --caption: the whole caption
  std::optional<std::wstring> captionHas;  // --caption-has: part of the caption
  std::optional<std::wstring> className;   // --class
};

// Which control of that window. Empty: the window itself.
struct ControlSelector {
  std::optional<std::wstring> name;       // --name: the dialog component name
  std::optional<std::wstring> className;  // --ctl-class, with --index (default 0)
  int index = 0;
  std::optional<std::wstring> text;  // --text: the control's text (mnemonics optional)
  std::optional<int> id;             // --id: the dialog control id
  [[nodiscard]] bool empty() const { return !name && !className && !text && !id; }
};

struct Request {
  std::wstring command;
  std::vector<std::wstring> arguments;
  WindowSelector window;
  ControlSelector control;
  unsigned timeoutMs = 30000;         // --timeout
  bool realMouse = false;             // --mouse: real mouse input instead of messages
  bool close = false;                 // --close: close the window after timing it
  bool terminate = false;             // --terminate: end the program after timing it
  std::vector<std::wstring> program;  // after "--"
};

// Throws DriverError(kExitUsage) for unknown options or missing values.
[[nodiscard]] Request parseRequest(const std::vector<std::wstring>& words);

}  // namespace brennic::gui

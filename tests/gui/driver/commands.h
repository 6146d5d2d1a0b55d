#pragma once
// The driver's commands (docs/testing-gui.md describes each).

#include "tests/gui/driver/request.h"

namespace brennic::gui {

// Runs one command; throws DriverError when it fails or its wait times out.
void runCommand(const Request& request);

// One line per command, for the usage message.
[[nodiscard]] const char* commandSummary();

}  // namespace brennic::gui

#pragma once
// The driver's answers: UTF-8 lines on standard output, each flushed at once
// so a script reading them sees every line the moment it is written.

#include <string>

namespace brennic::gui {

void printLine(const std::string& line);

}  // namespace brennic::gui

#include "tests/gui/driver/output.h"

#include <cstdio>

namespace brennic::gui {

void printLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace brennic::gui

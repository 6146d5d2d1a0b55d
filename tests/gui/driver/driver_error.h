#pragma once
// The driver's one failure type: a message for the test's log and the exit
// code the calling script sees.

#include <stdexcept>
#include <string>

namespace brennic::gui {

enum ExitCode : int {
  kExitOk = 0,
  kExitFailed = 1,   // the target is there but the action or check failed
  kExitUsage = 2,    // the command line is wrong
  kExitTimeout = 3,  // the awaited window, control or condition did not come in time
};

class DriverError : public std::runtime_error {
 public:
  DriverError(ExitCode code, const std::string& message)
      : std::runtime_error(message), code_(code) {}
  [[nodiscard]] ExitCode code() const { return code_; }

 private:
  ExitCode code_;
};

}  // namespace brennic::gui

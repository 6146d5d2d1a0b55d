#pragma once
// The check of a whole compiled script before its first line runs. A script
// that fails is not run: the interpreter ends the process with exit code 314.

#include <cstddef>
#include <limits>
#include <string>

namespace brennic {

class CompiledScript;

struct ScriptValidationResult {
  // `line` of a failure that belongs to no single line (unbalanced blocks).
  static constexpr std::size_t kWholeScript = std::numeric_limits<std::size_t>::max();

  bool passed = true;
  std::size_t line = kWholeScript;  // zero-based index of the offending line
  std::string reason;               // for tests and the trace log

  explicit operator bool() const { return passed; }
};

// Runs the validation steps in order and stops at the first failure: block
// balance, duplicate labels, remembered variables, the per-command rules, and
// the contents of wizard loops. Variables a line tests must be declared by the
// engine's fixed list or by an earlier line. The names are kept in a table of
// the pass's own; the process variable store is not touched.
ScriptValidationResult ValidateScript(const CompiledScript& script);

}  // namespace brennic

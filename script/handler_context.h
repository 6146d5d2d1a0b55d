#pragma once
// The contract between the interpreter and every command handler: a handler
// gets one HandlerContext for the line it runs, reads its parameters raw by
// number, expands what it needs, writes results through SetResult and reports
// an error it does not handle itself by throwing ScriptRuntimeError
// (script/script_error.h).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "script/script_error.h"

namespace brennic {

class CompiledScript;
class Host;
class RunContext;
class TVariableManager;

// Modal results of a wizard dialog, as the dialog command reports them.
enum class DialogResult : int {
  kWaiting = -1,
  kNotModal = 0,
  kInstallerFinished = 1,
  kCancel = 2,
  kNext = 6,
  kBack = 7,
  kNamedButton = 8,
};

// What the interpreter offers handlers beyond parameters and variables. The
// interpreter implements it; tests may supply their own.
class ScriptControl {
 public:
  virtual ~ScriptControl() = default;
  // True while the lines of a "Wizard Loop" are being stepped through.
  [[nodiscard]] virtual bool wizardActive() const = 0;
  // The dialog command reports its result here; inside a wizard loop Next
  // steps forward, Back steps back, Cancel leaves the loop, others keep the
  // direction. Outside a loop it has no effect.
  virtual void reportDialogResult(DialogResult result) = 0;
  // Ends the script normally after the current line (termination commands).
  virtual void terminateScript(std::optional<int> exitCode) = 0;
  // Translation of a translatable parameter (keyed by the line identifier and
  // the parameter's translated slot); returns the text unchanged when no
  // translation language is active.
  [[nodiscard]] virtual std::string translate(std::size_t line, std::string_view text,
                                              int slot) const = 0;
  [[nodiscard]] virtual Host& host() const = 0;
};

// Defines the variable (upper-cased name, empty, "<command> Action") when it
// does not exist, then sets it through the setter that leaves command-line
// values of a silent run alone. An empty name is ignored.
void SetResult(TVariableManager& variables, std::string_view name, std::string_view value,
               std::string_view commandName);

class HandlerContext {
 public:
  HandlerContext(const CompiledScript& script, RunContext& run, ScriptControl& control,
                 std::size_t line);

  [[nodiscard]] std::size_t lineIndex() const { return line_; }
  [[nodiscard]] const std::string& commandName() const;
  [[nodiscard]] const CompiledScript& script() const { return script_; }
  // The run this line belongs to: its variables and the per-run state of
  // every subsystem (script/run_context.h).
  [[nodiscard]] RunContext& run() const { return run_; }
  [[nodiscard]] TVariableManager& variables() const { return variables_; }
  [[nodiscard]] ScriptControl& control() const { return control_; }
  [[nodiscard]] Host& host() const { return control_.host(); }

  // Parameter k of the line, raw; k = 0 is the line identifier. A position
  // past the end of the parameter list is a runtime error of the line.
  [[nodiscard]] std::string parameter(int k) const;
  // Parameter k with its variable references expanded.
  [[nodiscard]] std::string expandedParameter(int k) const;
  // Parameter k, raw, as a 32-bit integer; any other text is a runtime error
  // of the line (script/integer_text.h).
  [[nodiscard]] std::int32_t integerParameter(int k) const;
  // The translation step for a translatable text of this line (translated
  // slot given by the command); the text itself when no language is active.
  // Each command fixes whether it expands before or after translating.
  [[nodiscard]] std::string translate(std::string_view text, int slot) const;
  [[nodiscard]] std::string expand(std::string_view text) const;

  // SetResult with this line's command name as the context.
  void setResult(std::string_view name, std::string_view value) const;

  [[noreturn]] static void fail(const std::string& message);

 private:
  const CompiledScript& script_;
  RunContext& run_;
  TVariableManager& variables_;
  ScriptControl& control_;
  std::size_t line_;
};

}  // namespace brennic

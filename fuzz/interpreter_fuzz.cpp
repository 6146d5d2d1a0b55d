// Random small scripts through validation and the interpreter, without any
// dialog: every byte pattern must end in a result, never a crash or a hang.
// A script may loop forever by design ("GoTo Label" back), so the harness
// stops each run after a fixed number of executed lines.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "script/dispatch_table.h"
#include "script/host.h"
#include "script/interpreter.h"
#include "script/run_context.h"
#include "script/script_builder.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

constexpr int kLineBudget = 500;

const char* const kCommands[] = {
    "If",           "Else If",
    "Else",         "End",
    "Label",        "GoTo Label",
    "Wizard Loop",  "Display Dialog",
    "Set Variable", "Comment",
    "Ignore",       "Fail",
    "Stop",         "Code Folding Region",
    "Set Variable", "If",
};
const char* const kWords[] = {"A", "B",  "$A$", "$B$", "0",      "1", "TRUE", "FALSE",
                              "5", "L1", "l1",  "L2",  "$A$$B$", "",  "$",    "WIZARD"};

struct Reader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  std::uint8_t next() { return at < size ? data[at++] : 0; }
  bool done() const { return at >= size; }
};

std::uint8_t* dialogAnswers = nullptr;
std::size_t dialogAnswerCount = 0;
std::size_t dialogAnswerAt = 0;

void setVariable(HandlerContext& c) { c.setResult(c.parameter(1), c.expandedParameter(2)); }
void failLine(HandlerContext& c) { HandlerContext::fail(c.parameter(1)); }
void stopScript(HandlerContext& c) { c.control().terminateScript(std::nullopt); }
void displayDialog(HandlerContext& c) {
  static constexpr DialogResult kResults[] = {DialogResult::kNext, DialogResult::kBack,
                                              DialogResult::kCancel, DialogResult::kNamedButton};
  const std::uint8_t pick =
      dialogAnswerAt < dialogAnswerCount ? dialogAnswers[dialogAnswerAt++] : 0;
  c.setResult(c.parameter(2), "NEXT");
  c.control().reportDialogResult(kResults[pick % 4]);
}

constexpr CommandEntry kCommandsTable[] = {
    {"Set Variable", setVariable},
    {"Fail", failLine},
    {"Stop", stopScript},
    {"Display Dialog", displayDialog},
};

// Ends a run that has used its budget as a runtime error of the line.
struct BudgetExhausted : ScriptRuntimeError {
  BudgetExhausted() : ScriptRuntimeError("line budget exhausted") {}
};

}  // namespace
}  // namespace brennic

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brennic;
  Reader reader{data, size};
  const std::size_t lineCount = reader.next() % 24;
  std::vector<ScriptLine> lines;
  for (std::size_t i = 0; i < lineCount && !reader.done(); ++i) {
    const std::uint8_t head = reader.next();
    ScriptLine line;
    line.command = kCommands[head % 16];
    line.disabled = (head & 0x80) != 0 && (head & 0x40) != 0;
    const std::size_t parameterCount = (head >> 4) % 7;
    for (std::size_t k = 0; k < parameterCount; ++k) {
      line.parameters.push_back(kWords[reader.next() % 16]);
    }
    lines.push_back(std::move(line));
  }
  std::vector<std::uint8_t> answers(data + reader.at, data + size);
  dialogAnswers = answers.data();
  dialogAnswerCount = answers.size();
  dialogAnswerAt = 0;

  const CompiledScript script = buildScript(lines);
  RunContext run;
  TVariableManager& variables = run.variables();
  // Doubling a value in a loop is legal; a small limit keeps the runs fast.
  variables.setExpansionLimit(1u << 16);
  DispatchTable dispatch;
  dispatch.add(kCommandsTable);
  HeadlessHost host;
  host.fixedTime = 0;
  int executed = 0;
  InterpreterServices services;
  services.refreshInstanceLinks = [&executed] {
    if (++executed > kLineBudget) throw BudgetExhausted();
  };
  const RunResult result = RunScript(script, run, dispatch, host, services, "x.msi");
  if (result.outcome == RunOutcome::kRuntimeError && host.messages.size() != 1) __builtin_trap();
  return 0;
}

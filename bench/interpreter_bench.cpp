// Interpreter throughput: a script loop of "Set Variable", "Mathematics",
// "If" and "GoTo Label" run through RunScript until 1,000,000 lines have
// executed, with the real variable commands. Prints the time per line; run it
// under callgrind for the instructions per line:
//   valgrind --tool=callgrind build/bench/bench/interpreter_bench --lines=100000

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "script/commands/variable_commands.h"
#include "script/dispatch_table.h"
#include "script/host.h"
#include "script/interpreter.h"
#include "script/run_context.h"
#include "script/script_builder.h"
#include "script/variable_manager.h"

int main(int argc, char** argv) {
  using namespace brennic;
  long long target = 1000000;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--lines=", 8) == 0) target = std::atoll(argv[i] + 8);
  }
  // One loop turn executes 5 lines: Label, Set Variable, Mathematics, If
  // (false: its branch is skipped) and GoTo Label.
  const long long turns = target / 5;
  const std::vector<ScriptLine> lines = {
      {"Set Variable", {"I", "0"}},
      {"Set Variable", {"LIMIT", std::to_string(turns)}},
      {"Label", {"LOOP"}},
      {"Set Variable", {"NAME", "item $I$ of $LIMIT$"}},
      {"Mathematics", {"$I$", "1", "0", "I"}},
      {"If", {"I", "0", "$LIMIT$", "FALSE"}},
      {"GoTo Label", {"DONE"}},
      {"End", {}},
      {"GoTo Label", {"LOOP"}},
      {"Label", {"DONE"}},
  };
  const CompiledScript script = buildScript(lines);
  RunContext run;
  TVariableManager& variables = run.variables();
  DispatchTable dispatch;
  dispatch.add(variableCommands());
  HeadlessHost host;
  long long executed = 0;
  InterpreterServices services;
  services.refreshInstanceLinks = [&executed] { ++executed; };

  const auto start = std::chrono::steady_clock::now();
  const RunResult result = RunScript(script, run, dispatch, host, services, "x.msi");
  const auto stop = std::chrono::steady_clock::now();
  if (result.outcome != RunOutcome::kCompleted) {
    std::fprintf(stderr, "script failed at line %zu: %s\n", result.errorLine,
                 result.errorText.c_str());
    return 1;
  }
  const double seconds = std::chrono::duration<double>(stop - start).count();
  std::printf("lines executed: %lld (I = %s)\n", executed, GetVariable(variables, "I").c_str());
  std::printf("total: %.3f s, per line: %.1f ns\n", seconds, seconds * 1e9 / executed);
  return 0;
}

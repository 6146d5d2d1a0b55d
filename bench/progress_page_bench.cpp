// Per-line interpreter cost with a non-modal progress page on screen against
// the same script without one. While such a page is up, every line checks
// PROGRESS and PROGRESSTEXT and publishes them when they changed; a loop that
// does not touch them must cost about what it costs without the page (the
// target is at most 1.2 times). The page is the dialog runtime over its
// in-memory surface, so the figure is the engine's own work per line, not
// the system's drawing. Runs alternate and the medians are compared:
//   build/bench/bench/progress_page_bench [--lines=N] [--runs=N]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "script/commands/variable_commands.h"
#include "script/dispatch_table.h"
#include "script/host.h"
#include "script/interpreter.h"
#include "script/progress_dialogs.h"
#include "script/run_context.h"
#include "script/script_builder.h"
#include "script/variable_manager.h"
#include "ui/runtime/dialog_commands.h"
#include "ui/runtime/dialog_runtime.h"
#include "ui/testing/dialog_test_support.h"

namespace {

using namespace brennic;
namespace fs = std::filesystem;

constexpr char kProgressPage[] = R"(object ProgressPage: TPoolTemplate
  Caption = 'Working'
  ClientHeight = 111
  ClientWidth = 377
  object StatusText: TStaticText
    Caption = 'Preparing'
    Tag = 1
  end
  object Bar: TProgressBar
    Tag = 1
  end
  object CancelButton: TButton
    Caption = 'Cancel'
    Tag = 3
  end
end
)";

// The loop of interpreter_bench.cpp; with |page| a non-modal progress page is
// displayed before it (line 0, so its dialog key is "0") with its progress set.
std::vector<ScriptLine> scriptLines(long long turns, bool page) {
  std::vector<ScriptLine> lines;
  lines.push_back(page ? ScriptLine{"Display Dialog", {"progress", "SHOWN", "FALSE", "", "", ""}}
                       : ScriptLine{"Set Variable", {"SHOWN", "NONE"}});
  lines.push_back({"Set Variable", {"PROGRESS", "40"}});
  lines.push_back({"Set Variable", {"PROGRESSTEXT", "Copying files"}});
  lines.push_back({"Set Variable", {"I", "0"}});
  lines.push_back({"Set Variable", {"LIMIT", std::to_string(turns)}});
  lines.push_back({"Label", {"LOOP"}});
  lines.push_back({"Set Variable", {"NAME", "item $I$ of $LIMIT$"}});
  lines.push_back({"Mathematics", {"$I$", "1", "0", "I"}});
  lines.push_back({"If", {"I", "0", "$LIMIT$", "FALSE"}});
  lines.push_back({"GoTo Label", {"DONE"}});
  lines.push_back({"End", {}});
  lines.push_back({"GoTo Label", {"LOOP"}});
  lines.push_back({"Label", {"DONE"}});
  return lines;
}

struct Measured {
  double nanosecondsPerLine = 0;
  std::string shown;
};

Measured runOnce(const fs::path& folder, long long turns, bool page) {
  const CompiledScript script = buildScript(scriptLines(turns, page));
  RunContext run;
  ui::testing::FakeSurfaceFactory surfaces;
  ui::testing::FakePlatform platform;
  auto& dialogs = run.emplace<ui::DialogRuntime>(run, surfaces, platform);
  dialogs.InitDialogs(folder.string() + "/");
  dialogs.LoadDialog("0", (folder / "progress.dfm").string());
  run.state<ProgressDialogsLink>().dialogs = &dialogs;

  DispatchTable dispatch;
  dispatch.add(variableCommands());
  InterpreterServices services;
  ui::wireDialogCommands(dispatch, services);
  services.fileExists = [](const std::string&) { return true; };
  // The engine seeds the progress variables; the page's per-line check reads them.
  services.seedInitializationVariables = [](TVariableManager& store) {
    SetVariable(store, "PROGRESS", "0", "Initialization");
    SetVariable(store, "PROGRESSTEXT", "", "Initialization");
  };
  long long executed = 0;
  services.refreshInstanceLinks = [&executed] { ++executed; };
  HeadlessHost host;

  const auto start = std::chrono::steady_clock::now();
  const RunResult result = RunScript(script, run, dispatch, host, services, "x.msi");
  const auto stop = std::chrono::steady_clock::now();
  if (result.outcome != RunOutcome::kCompleted) {
    std::fprintf(stderr, "script failed at line %zu: %s\n", result.errorLine,
                 result.errorText.c_str());
    std::exit(1);
  }
  Measured measured;
  measured.nanosecondsPerLine = std::chrono::duration<double, std::nano>(stop - start).count() /
                                static_cast<double>(executed);
  measured.shown = GetVariable(run.variables(), "SHOWN");
  return measured;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  long long lines = 1000000;
  int runs = 5;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--lines=", 8) == 0) lines = std::atoll(argv[i] + 8);
    if (std::strncmp(argv[i], "--runs=", 7) == 0) runs = std::max(1, std::atoi(argv[i] + 7));
  }
  const fs::path folder = fs::temp_directory_path() / "brennic_progress_page_bench";
  fs::create_directories(folder);
  std::ofstream(folder / "progress.dfm", std::ios::binary) << kProgressPage;
  std::ofstream(folder / "progress.dfm.vekf", std::ios::binary);

  // One loop turn executes 5 lines (see interpreter_bench.cpp).
  const long long turns = lines / 5;
  std::vector<double> without, with;
  for (int run = 0; run < runs; ++run) {
    without.push_back(runOnce(folder, turns, false).nanosecondsPerLine);
    const Measured paged = runOnce(folder, turns, true);
    if (paged.shown != "NOTMODAL") {
      std::fprintf(stderr, "the progress page was not displayed (%s)\n", paged.shown.c_str());
      return 1;
    }
    with.push_back(paged.nanosecondsPerLine);
  }
  fs::remove_all(folder);
  const double plain = median(without);
  const double paged = median(with);
  std::printf("per line without a page: %.1f ns\n", plain);
  std::printf("per line with a non-modal progress page: %.1f ns\n", paged);
  std::printf("ratio: %.2f (target at most 1.20)\n", paged / plain);
  return 0;
}

#include <windows.h>
// After windows.h: these need its types.
#include <objbase.h>
#include <shellapi.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/com_apartment_win32.h"
#include "platform/scoped_handle.h"
#include "script/handler_context.h"
#include "script/integer_text.h"
#include "script/path_text.h"
#include "script/progress_dialogs.h"
#include "script/progress_publishing.h"
#include "script/run_context.h"
#include "script/variable_manager.h"
#include "script/worker_runner.h"
#include "system/program_commands.h"
#include "system/system_view.h"

namespace brennic {
namespace {

// The exit code of a program the shell could not start.
constexpr std::int32_t kNotStarted = -1;

struct ProgramRun {
  std::string program;
  std::string arguments;
  std::string folder;
  bool hidden = false;
  bool wait = false;
};

// On the worker: "open" first, then the file's default action. The exit code
// of a program still running is the system's still-active value; a document
// handed to a program that was already running has no process of its own
// and counts as done.
std::int32_t runThroughShell(const ProgramRun& run) {
  // The shell may hand a document to its program through COM.
  const platform::ComApartment apartment(COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  SHELLEXECUTEINFOA request{};
  request.cbSize = sizeof request;
  request.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  request.lpVerb = "open";
  request.lpFile = run.program.c_str();
  request.lpParameters = run.arguments.empty() ? nullptr : run.arguments.c_str();
  request.lpDirectory = run.folder.empty() ? nullptr : run.folder.c_str();
  request.nShow = run.hidden ? SW_HIDE : SW_SHOWNORMAL;
  if (!::ShellExecuteExA(&request)) {
    request.lpVerb = nullptr;
    if (!::ShellExecuteExA(&request)) return kNotStarted;
  }
  if (request.hProcess == nullptr) return 0;
  const platform::ScopedKernelHandle process(request.hProcess);
  if (run.wait) ::WaitForSingleObject(process.get(), INFINITE);
  DWORD code = 0;
  ::GetExitCodeProcess(process.get(), &code);
  return static_cast<std::int32_t>(code);
}

std::string foldedPath(const HandlerContext& context, int k) {
  return collapseDoubledBackslashes(context.expandedParameter(k), LeadingPair::kKeep);
}

// 1 program (expanded), 2 hide flag, 3 arguments (expanded), 4 wait flag,
// 5 exit-code variable (optional). The wait shows PROGRESSTEXT and PROGRESS
// on the current dialog and cannot be cancelled: the program is the user's
// to close.
void runProgramCommand(HandlerContext& context) {
  ProgramRun run;
  run.program = viewPath(foldedPath(context, 1));
  run.hidden = IsTrue(context.parameter(2));
  run.arguments = foldedPath(context, 3);
  run.wait = IsTrue(context.parameter(4));
  run.folder = folderPart(run.program);

  TVariableManager& variables = context.variables();
  const std::int32_t position = requireInteger32(GetVariable(variables, "PROGRESS"));
  PublishProgress(variables, GetVariable(variables, "PROGRESSTEXT"), 0, 100, position);

  // The worker owns what it uses (worker_runner.h).
  auto exitCode = std::make_shared<std::int32_t>(kNotStarted);
  Worker worker(
      [run = std::move(run), exitCode](WorkerControl&) { *exitCode = runThroughShell(run); },
      &variables);
  WaitSettings settings;
  settings.silent = variables.silent();
  settings.followsCancel = false;
  WaitForWorker(worker, context.host(), context.run().state<ProgressState>(), settings);

  const std::string target = context.parameter(5);
  if (!target.empty()) context.setResult(target, std::to_string(*exitCode));
}

constexpr std::array kCommands = {
    CommandEntry{"Run Program", runProgramCommand, CommandFlag::kUses64BitView},
};

}  // namespace

std::span<const CommandEntry> programCommands() { return kCommands; }

}  // namespace brennic

// Runs the script appended to a packaged engine through the interpreter with
// the installer subsystem wired as the engine wires it, and the real msi.dll.
// Only the wizard is missing: a dialog counts as current from the start, as a
// silent "Display Dialog" of a non-modal dialog leaves it, and the run is
// silent.
//
//   apply_changes_probe SETUP_EXE PACKAGE LOG NAME=VALUE...
//
// PACKAGE is the support folder's copy of the installer database; LOG the
// trace log the installer run writes its header into (and msi.dll its own
// log after it). The pairs are the command line's NAME=VALUE overrides of a
// silent run (NAME in upper case), which also stand in for the variables
// start-up and the instance bootstrap would give (DATADIR, TEMPDIR,
// SUPPORTDIR, MAINTENANCE ...); PRODUCTCODE, REVISIONCODE and TITLE come from
// the script. At the end it
// prints "outcome N line L TEXT" (the interpreter's) and "NAME=value" for every variable
// the script listed in SHOW (comma-separated). CANCELAT=TEXT cancels the
// installer run as a user would, when its progress first shows TEXT.
// HANDOFFCOPY=PATH copies the installer hand-off file there while the run
// holds it (the run deletes it at its end).
//
// Exit code: 0 when the script ran to its end, 1 otherwise, 2 for bad
// arguments.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "installer/installer_wiring_win32.h"
#include "platform/file_contents.h"
#include "script/commands/variable_commands.h"
#include "script/compiled_script.h"
#include "script/dispatch_table.h"
#include "script/host_win32.h"
#include "script/interpreter.h"
#include "script/progress_dialogs.h"
#include "script/run_context.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

class SilentCurrentDialog final : public ProgressDialogs {
 public:
  bool updateProgressDialog(std::string_view, bool, std::int64_t, std::int64_t,
                            std::int64_t) override {
    return false;
  }
  [[nodiscard]] bool hasCurrentDialog() const override { return true; }
  [[nodiscard]] bool progressWindowOpen() const override { return false; }
  void startInstallerProgress(std::function<void()> startInstaller) override { startInstaller(); }
  void endInstallerProgress() override {}
};

class FileLog final : public TraceLogSink {
 public:
  explicit FileLog(const std::string& path) : file_(path, std::ios::trunc) {}
  void write(std::string_view line) override { file_ << line << "\r\n" << std::flush; }

 private:
  std::ofstream file_;
};

std::vector<std::string> splitNames(const std::string& list) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    if (comma > start) names.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return names;
}

int probe(const std::string& setup, const std::string& package, const std::string& logPath,
          const std::vector<std::pair<std::string, std::string>>& seeds) {
  std::string cancelAt;
  std::string handOffCopy;
  for (const auto& [name, value] : seeds) {
    if (name == "CANCELAT") cancelAt = value;
    if (name == "HANDOFFCOPY") handOffCopy = value;
  }
  const platform::FileContents engine = platform::readFileContents(setup);
  const std::optional<CompiledScript> script = loadAppendedScript(engine.bytes);
  if (!script) {
    std::printf("no script in %s\n", setup.c_str());
    return 2;
  }
  RunContext run;
  run.variables().setRunSettings({true, seeds});
  SilentCurrentDialog dialog;
  run.state<ProgressDialogsLink>().dialogs = &dialog;
  FileLog log(logPath);

  DispatchTable dispatch;
  dispatch.add(variableCommands());
  InterpreterServices services;
  services.log = &log;
  InstallerWiring installer;
  installer.installerDatabasePath = package;
  installer.services.log = &log;
  char temporary[MAX_PATH + 1] = {};
  ::GetTempPathA(sizeof temporary, temporary);
  const std::string handOffFile = temporary + script->sections().productCode;
  // A user's confirmed cancel reaches the installer run through
  // ZETH_thCancelled; here it comes when the run first shows this text.
  installer.services.publishProgress = [&](TVariableManager& store, std::string_view text,
                                           std::int64_t, std::int64_t, std::int64_t position) {
    if (!cancelAt.empty() && text.find(cancelAt) != std::string_view::npos) {
      SetVariable(store, "ZETH_thCancelled", "TRUE", "Progress Dialog");
    }
    // Halfway through the preparation the hand-off file is written.
    if (!handOffCopy.empty() && position == 50) {
      ::CopyFileA(handOffFile.c_str(), handOffCopy.c_str(), FALSE);
    }
  };
  wireInstallerCommands(dispatch, services, run, *script, std::move(installer));
  services.fileExists = [](const std::string& path) {
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  };
  services.seedInitializationVariables = [&](TVariableManager& store) {
    const ScriptSections& sections = script->sections();
    SetVariable(store, "PRODUCTCODE", sections.productCode, "Initialization");
    SetVariable(store, "REVISIONCODE", sections.revisionCode, "Initialization");
    SetVariable(store, "TITLE", sections.title, "Initialization");
    SetVariable(store, "SILENT", "TRUE", "Initialization");
    SetVariable(store, "LOGGED", logPath, "Initialization");
  };

  Win32Host host;
  const RunResult result = RunScript(*script, run, dispatch, host, services, package);
  std::printf("outcome %d line %zu %s\n", static_cast<int>(result.outcome), result.errorLine,
              result.errorText.c_str());
  for (const std::string& name : splitNames(GetVariable(run.variables(), "SHOW"))) {
    std::printf("%s=%s\n", name.c_str(), GetVariable(run.variables(), name).c_str());
  }
  return result.outcome == RunOutcome::kCompleted ? 0 : 1;
}

}  // namespace
}  // namespace brennic

int main(int argc, char** argv) {
  if (argc < 4) {
    std::printf("usage: apply_changes_probe SETUP_EXE PACKAGE LOG NAME=VALUE...\n");
    return 2;
  }
  std::vector<std::pair<std::string, std::string>> seeds;
  for (int i = 4; i < argc; ++i) {
    const std::string pair = argv[i];
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos) return 2;
    seeds.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
  }
  return brennic::probe(argv[1], argv[2], argv[3], seeds);
}

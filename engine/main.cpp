// The engine program: hardens library loading, then runs start-up.

#include <windows.h>

#include <string>
#include <vector>

#include "engine/dialog_preloading.h"
#include "engine/script_wiring.h"
#include "engine/startup.h"
#include "engine/trace_log.h"
#include "platform/system_library.h"

// Arguments reach the engine as typed: the C runtime must not expand
// wildcards in them.
extern "C" {
int _dowildcard = 0;
}

int main(int argc, char** argv) {
  // Before any library is loaded by name: only the system folder is searched,
  // never the setup's own folder or the current one.
  brennic::platform::restrictLibrarySearchToSystem();

  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);

  brennic::TraceLog log;
  brennic::DialogPreloads dialogs;
  brennic::StartupParts parts{log, &dialogs, brennic::makeScriptRunner(log, dialogs)};
  return brennic::runStartup(arguments, ::GetCommandLineA(), parts);
}

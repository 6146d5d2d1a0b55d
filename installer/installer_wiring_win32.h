#pragma once
// Everything the interpreter needs from the installer in one call: the
// install-type commands, Delete Registry and Remove Assemblies, Apply Changes
// and Apply Patch, the installer system of the run and the set-up step that
// switches every install-type line off.
#include <string>

#include "installer/installer_run_win32.h"

namespace brennic {

class CompiledScript;
class DispatchTable;
class RunContext;
struct InterpreterServices;

struct InstallerWiring {
  std::string installerDatabasePath;  // support folder + stem + ".msi"
  std::string sourcesFolder;          // "/p=" of the command line
  InstallerRunServices services;
};

// `run` and `script` must outlive the interpreter's run.
void wireInstallerCommands(DispatchTable& table, InterpreterServices& services, RunContext& run,
                           const CompiledScript& script, InstallerWiring wiring);

}  // namespace brennic

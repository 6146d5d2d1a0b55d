#include "installer/installer_wiring_win32.h"

#include "installer/apply_changes.h"
#include "installer/immediate_commands.h"
#include "installer/install_type_commands.h"
#include "installer/installer_state.h"
#include "installer/installer_system_win32.h"
#include "installer/property_activation.h"
#include "script/compiled_script.h"
#include "script/dispatch_table.h"
#include "script/interpreter.h"
#include "script/run_context.h"

namespace brennic {

void wireInstallerCommands(DispatchTable& table, InterpreterServices& services, RunContext& run,
                           const CompiledScript& script, InstallerWiring wiring) {
  table.add(installTypeCommands());
  table.add(immediateInstallCommands());
  table.add(applyCommands());
  Win32InstallerSystem& system = run.emplace<Win32InstallerSystem>(std::move(wiring.services));
  run.emplace<InstallerEnvironment>(InstallerEnvironment{
      &system, std::move(wiring.installerDatabasePath), std::move(wiring.sourcesFolder)});
  services.deactivateInstallLines = [&run, &script] {
    DeactivateAllLines(script, run.state<InstallerState>());
  };
}

}  // namespace brennic

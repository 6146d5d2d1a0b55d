#include "instances/instance_run_hooks.h"

#include "components/component_lists.h"
#include "installer/installer_state.h"
#include "instances/instance_data.h"
#include "platform/file_contents.h"
#include "script/commands/remembered_variables.h"
#include "script/run_context.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

// A cache that cannot be read costs the maintenance run its saved choices,
// never the run itself: what a damaged file holds is not applied at all.
void readCachedData(RunContext& run, const std::string& path,
                    InstanceDataRead how = InstanceDataRead::kFull) {
  RunInstanceVariables variables(run.variables(), run.state<RememberedVariables>(),
                                 std::string(kContextBootstrap));
  try {
    (void)readInstanceDataFile(path, how, run.state<ComponentLists>(), variables);
  } catch (const InstanceDataError&) {
  }
}

}  // namespace

BootstrapHooks runBootstrapHooks(RunContext& run, std::vector<std::string> componentSizes,
                                 std::string baseName) {
  BootstrapHooks hooks;
  hooks.resetComponents = [&run, sizes = std::move(componentSizes)] {
    ComponentLists& lists = run.state<ComponentLists>();
    lists.clear(sizes);
    lists.definePredefined();
  };
  hooks.clearPropertyRecord = [&run] { run.state<InstallerState>().record.clear(); };
  hooks.readInstanceData = [&run](const std::string& path) { readCachedData(run, path); };
  hooks.loadMaintenanceData = [&run, baseName](const std::string& cacheFolder) {
    readCachedData(run, cacheFolder + baseName + ".dat");
    run.state<ComponentLists>().recordInstalledSpace();
    const platform::FileContents record =
        platform::readFileContents(cacheFolder + baseName + ".par");
    if (record.status == platform::FileReadStatus::kRead) {
      run.state<InstallerState>().record.loadParFileText(record.bytes);
    }
  };
  hooks.readOldInstanceData = [&run](const std::string& path) {
    readCachedData(run, path, InstanceDataRead::kFullWithoutSizes);
  };
  return hooks;
}

}  // namespace brennic

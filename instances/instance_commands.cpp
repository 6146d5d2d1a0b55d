#include "instances/instance_commands.h"

#include <stdexcept>

#include "components/component_lists.h"
#include "installer/installer_state.h"
#include "installer/value_normalisation.h"
#include "instances/instance_bootstrap.h"
#include "instances/instance_data.h"
#include "script/commands/remembered_variables.h"
#include "script/handler_context.h"
#include "script/run_context.h"
#include "script/script_error.h"
#include "script/variable_manager.h"
#include "system/system_view.h"

namespace brennic {
namespace {

InstanceEnvironment& environmentOf(const HandlerContext& context) {
  InstanceEnvironment* environment = context.run().find<InstanceEnvironment>();
  if (environment == nullptr || environment->bootstrap == nullptr ||
      environment->system == nullptr) {
    throw std::logic_error("the instance commands run without an instance environment");
  }
  return *environment;
}

RunInstanceVariables instanceVariables(const HandlerContext& context) {
  return RunInstanceVariables(context.variables(), context.run().state<RememberedVariables>(),
                              actionContext(context.commandName()));
}

// 1 product code, 2 result variable: "TRUE" when the product is installed.
void isSetupInstalled(HandlerContext& context) {
  const InstanceEnvironment& environment = environmentOf(context);
  const std::string productCode =
      normaliseInstallerValue(context.variables(), context.expandedParameter(1));
  const bool installed = environment.system->productState(productCode) == kProductStateInstalled;
  context.setResult(referencedName(context.parameter(2)), BoolText(installed));
}

// 1 file path: the component lists, TARGETDIR, ALLUSERS, STARTMENU and the
// persisted variables, in the instance data format without a data folder.
void saveFeatureSelections(HandlerContext& context) {
  RunInstanceVariables variables = instanceVariables(context);
  try {
    writeInstanceDataFile(viewPath(context.expandedParameter(1)),
                          context.run().state<ComponentLists>(), variables, "");
  } catch (const InstanceDataError&) {
    // A file that cannot be written is a silent failure of this command.
  }
}

// 1 file path: saved states for the components that exist now, the flag
// lists, the folders and the persisted variables. A missing file loads
// nothing; a damaged one ends the script before anything is applied.
void loadFeatureSelections(HandlerContext& context) {
  RunInstanceVariables variables = instanceVariables(context);
  const std::string path = context.expandedParameter(1);
  try {
    (void)readInstanceDataFile(viewPath(path), InstanceDataRead::kSelectionsOnly,
                               context.run().state<ComponentLists>(), variables);
  } catch (const InstanceDataError& error) {
    throw ScriptRuntimeError("The feature selections file '" + path +
                             "' cannot be loaded: " + error.what());
  }
}

// No parameters. A run that may create a new instance gets fresh product
// and revision codes; the next Apply Changes installs under them.
void transformInstance(HandlerContext& context) {
  InstanceEnvironment& environment = environmentOf(context);
  if (!IsTrue(GetVariable(context.variables(), "NEWINSTANCE"))) return;
  if (environment.system->fileExists(environment.patchPackagePath)) return;
  InstallerState& installer = context.run().state<InstallerState>();
  installer.newInstance = true;
  installer.componentIdsRegenerated = false;
  const std::string productCode = environment.newGuid();
  environment.bootstrap->transform(context.variables(), productCode, environment.newGuid());
}

constexpr CommandEntry kInstanceCommands[] = {
    {"Is MSI Setup Installed", isSetupInstalled},
    {"Save Feature Selections", saveFeatureSelections, CommandFlag::kUses64BitView},
    {"Load Feature Selections", loadFeatureSelections, CommandFlag::kUses64BitView},
    {"Transform Instance", transformInstance},
};

}  // namespace

std::span<const CommandEntry> instanceCommands() { return kInstanceCommands; }

}  // namespace brennic

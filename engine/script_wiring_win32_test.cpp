// The engine's production wiring against the catalogue of command names, and
// the interpreter hooks it leaves unset. Both lists shrink as subsystems are
// wired: whoever wires a command changes its entry in
// engine/command_catalogue.cpp, whoever sets a hook takes it off the list
// below.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "components/component_lists.h"
#include "engine/command_catalogue.h"
#include "engine/script_wiring.h"
#include "script/dispatch_table.h"
#include "script/host.h"
#include "script/interpreter.h"
#include "script/run_context.h"
#include "script/script_builder.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

class ProductionWiring : public ::testing::Test {
 protected:
  ProductionWiring() {
    values.engineFile = "C:\\setup\\setup.exe";
    values.engineFolder = "C:\\setup\\";
    values.temporaryFolder = "C:\\temp\\";
    values.supportFolder = "C:\\temp\\support\\";
    values.installerDatabasePath = "C:\\temp\\support\\setup.msi";
    values.dataFolder = "C:\\setup\\data\\";
  }

  TraceLog log;
  const CompiledScript script = buildScript({{"End", {}}});
  StartupValues values;
  RunContext run;
  HeadlessHost host;
};

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += "\n  " + name;
  return text;
}

TEST_F(ProductionWiring, CommandsWithoutHandlerAreTheCataloguesList) {
  const ScriptWiring wiring(log, script, values, run, host);
  const DispatchTable& dispatch = wiring.dispatch();

  std::vector<std::string> withoutHandler;
  std::vector<std::string> catalogued;
  for (const KnownCommand& command : knownCommands()) {
    if (command.support == CommandSupport::kInterpreter) continue;
    if (dispatch.find(command.name) == nullptr) withoutHandler.emplace_back(command.name);
    if (command.support == CommandSupport::kNone) catalogued.emplace_back(command.name);
  }
  EXPECT_EQ(withoutHandler, catalogued)
      << "wired or unwired a command: change its entry in engine/command_catalogue.cpp";
  std::cout << "commands without handler (" << withoutHandler.size()
            << "):" << joined(withoutHandler) << "\n";

  // Nothing in the table escapes the catalogue, and none of the
  // interpreter's own names is in it (the interpreter would never call it).
  for (const std::string& name : dispatch.commandNames()) {
    const KnownCommand* known = findKnownCommand(name);
    ASSERT_NE(known, nullptr) << "\"" << name << "\" is not in engine/command_catalogue.cpp";
    EXPECT_EQ(known->support, CommandSupport::kHandler) << name;
  }

  const std::vector<std::string> plugins = {"Zip Helper"};
  EXPECT_EQ(dispatch.find("Zip Helper", plugins) != nullptr, kPluginCommandsImplemented);
}

template <class Hook>
bool isSet(const Hook& hook) {
  if constexpr (requires { hook.empty(); }) {
    return !hook.empty();
  } else {
    return static_cast<bool>(hook);
  }
}

TEST_F(ProductionWiring, UnsetHooksAreTheExpectedOnes) {
  const ScriptWiring wiring(log, script, values, run, host);
  // Binds every member: a hook added to InterpreterServices stops this from
  // compiling until it is named here as well.
  const auto& [traceLog, reset64BitMode, clearComponentLists, seedPreInitializationVariables,
               bootstrap, fileExists, definePredefinedComponent, seedInitializationVariables,
               preparePatchAndMaintenance, clearResumeEntries, deactivateInstallLines,
               chooseLanguage, commandLineOverrides, liveSettingsChanged, checkCacheOverride,
               checkLanguageChange, refreshInstanceLinks, is64BitMode, set64BitViews, translate,
               messageText, wizardCaption, exitScriptSteps, refreshInstanceCache] =
      wiring.services();
  // The command line's overrides are data, no hook.
  (void)commandLineOverrides;
  const std::pair<std::string_view, bool> hooks[] = {
      {"log", isSet(traceLog)},
      {"reset64BitMode", isSet(reset64BitMode)},
      {"clearComponentLists", isSet(clearComponentLists)},
      {"seedPreInitializationVariables", isSet(seedPreInitializationVariables)},
      {"bootstrap", isSet(bootstrap)},
      {"fileExists", isSet(fileExists)},
      {"definePredefinedComponent", isSet(definePredefinedComponent)},
      {"seedInitializationVariables", isSet(seedInitializationVariables)},
      {"preparePatchAndMaintenance", isSet(preparePatchAndMaintenance)},
      {"clearResumeEntries", isSet(clearResumeEntries)},
      {"deactivateInstallLines", isSet(deactivateInstallLines)},
      {"chooseLanguage", isSet(chooseLanguage)},
      {"liveSettingsChanged", isSet(liveSettingsChanged)},
      {"checkCacheOverride", isSet(checkCacheOverride)},
      {"checkLanguageChange", isSet(checkLanguageChange)},
      {"refreshInstanceLinks", isSet(refreshInstanceLinks)},
      {"is64BitMode", isSet(is64BitMode)},
      {"set64BitViews", isSet(set64BitViews)},
      {"translate", isSet(translate)},
      {"messageText", isSet(messageText)},
      {"wizardCaption", isSet(wizardCaption)},
      {"exitScriptSteps", isSet(exitScriptSteps)},
      {"refreshInstanceCache", isSet(refreshInstanceCache)},
  };
  std::vector<std::string> unset;
  for (const auto& [name, set] : hooks) {
    if (!set) unset.emplace_back(name);
  }
  const std::vector<std::string> expected = {};
  EXPECT_EQ(unset, expected) << "set or unset a hook: change the expected list here";
  std::cout << "hooks left unset (" << unset.size() << "):" << joined(unset) << "\n";
}

// A first installation's bootstrap starts the component lists afresh, from
// the script's sizes and the predefined component.
TEST_F(ProductionWiring, AFirstInstallationStartsFromThePredefinedComponent) {
  const ScriptWiring wiring(log, script, values, run, host);
  ComponentLists& lists = run.state<ComponentLists>();
  lists.define("Left over", true, "");
  wiring.services().bootstrap();
  ASSERT_EQ(GetVariable(run.variables(), "MAINTENANCE"), "FALSE");
  ASSERT_EQ(lists.count(), 1u);
  EXPECT_EQ(lists.name(0), kPredefinedComponent);
  EXPECT_EQ(lists.stateText(0), kStateSelected);
}

}  // namespace
}  // namespace brennic

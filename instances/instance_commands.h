#pragma once
// The script commands that work with product instances and saved feature
// selections: "Is MSI Setup Installed", "Save Feature Selections", "Load
// Feature Selections" and "Transform Instance".
#include <functional>
#include <span>
#include <string>

#include "script/dispatch_table.h"

namespace brennic {

class InstanceBootstrap;
class InstanceSystem;

// What the commands reach: run().state<InstanceEnvironment>(), filled by the
// wiring before the run.
struct InstanceEnvironment {
  InstanceBootstrap* bootstrap = nullptr;
  const InstanceSystem* system = nullptr;
  // A patch setup (a ".msp" beside the package) keeps its identities.
  std::string patchPackagePath;
  // A new upper-case GUID in braces.
  std::function<std::string()> newGuid;
};

std::span<const CommandEntry> instanceCommands();

}  // namespace brennic

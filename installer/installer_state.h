#pragma once
// What a script run keeps for the installer between its install-type lines
// and Apply Changes: run().state<InstallerState>(). The script thread alone
// touches it; an installer run gets copies when it starts (run_request.h).
#include <string>
#include <string_view>
#include <vector>

#include "installer/installer_properties.h"

namespace brennic {

// A localised shortcut: every Shortcut row in the folder `key` (the line's
// folder value property, "P<header>_1") gets `name` and `description`.
struct ShortcutEdit {
  std::string key;
  std::string name;  // "short~1|long"
  std::string description;
};

// A localised file type: the ProgId row authored as `authoredProgId` gets
// `description`, then is renamed to `newProgId`.
struct ProgIdEdit {
  std::string authoredProgId;
  std::string newProgId;
  std::string description;
};

struct InstallerState {
  // Sent to the package by the next Apply Changes, then discarded.
  PendingPropertyList pending;
  // Everything set in this run (preloaded from the instance's ".par" in a
  // maintenance run); saved as the new ".par" after a successful run.
  PropertyRecord record;
  // Applied by every Apply Changes that runs with a language selected.
  std::vector<ShortcutEdit> shortcutEdits;
  std::vector<ProgIdEdit> progIdEdits;

  // Transform Instance gives the product fresh identities: the package then
  // gets new component GUIDs once per run, and the run's product and
  // revision codes at every Apply Changes.
  bool newInstance = false;
  bool componentIdsRegenerated = false;
  // The package that received a new instance's identities; the cache takes
  // it instead of the package beside the engine. Empty until then.
  std::string rewrittenPackagePath;

  // Set Installer Property and Record Property, always together.
  void setAndRecord(std::string_view name, std::string_view value) {
    setAndRecordProperty(pending, record, name, value);
  }
};

}  // namespace brennic

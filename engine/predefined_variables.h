#pragma once
// The predefined variables that start-up's values feed, in the order the
// store receives them before the first script line.

#include <string>

#include "engine/command_line.h"

namespace brennic {

class TVariableManager;

struct PredefinedValues {
  // From the compiled script.
  std::string title;
  std::string version;
  std::string publisher;
  // From start-up.
  std::string engineFile;
  std::string engineFolder;  // with a trailing backslash
  std::string temporaryFolder;
  std::string supportFolder;
  std::string installerDatabasePath;
  CommandLine commandLine;
  // From the system.
  bool administrator = false;  // member of the local Administrators group
  std::string registeredOwner;
  std::string registeredOrganization;
  std::string dateText;
  std::string timeText;
};

// ZETH_th group, TARGETDIR, STARTMENU, ALLUSERS ("Pre-Initialization").
void seedPreInitializationVariables(TVariableManager& store, const PredefinedValues& values);
// From ZETH_COMPRESS_INSTALLER_CACHE to MSIFILE ("Initialization"). LANGUAGE
// is the interpreter's own.
void seedInitializationVariables(TVariableManager& store, const PredefinedValues& values);

}  // namespace brennic

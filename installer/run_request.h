#pragma once
// One installer run as the script thread hands it to the installer thread:
// everything the run needs is copied in when Apply Changes (or Apply Patch)
// starts, so nothing the script does afterwards reaches the run.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "installer/command_line.h"
#include "installer/installer_properties.h"

namespace brennic {

// Fresh identities for a new product instance (Transform Instance).
struct InstanceIdentityEdit {
  bool regenerateComponentIds = false;  // the first Apply Changes of the run
  bool newInstance = false;             // product code and revision number every time
  std::string productCode;
  std::string revisionCode;
};

struct InstallerRunRequest {
  bool patch = false;
  std::string packagePath;           // the .msi, or the .msp of a patch
  std::string dialogDefinitionPath;  // the progress dialog's definition file, or empty
  std::string installLocation;       // TARGETDIR, expanded and normalised
  bool install = true;               // install or maintain
  bool advertise = false;            // neither: remove
  std::string productCode;
  std::vector<std::string> propertyRecord;  // name, value, name, value ...
  std::vector<std::pair<std::string, std::string>> variables;
  std::string sourceFolder;       // the data folder
  std::string patchSourceFolder;  // the installed instance's folder
  std::string sixtyFourBitMode;   // "Win32", "x64" or "ia64"
  PendingPropertyList pending;    // written into the package unless patching
  InstanceIdentityEdit identity;
  bool advertisedMarker = false;  // the instance's cache folder holds "__ad"
  // The run's log header block: written when the trace log is on.
  std::string logPath;
  std::string windowCaption;
  std::string startedAt;                 // date and time text
  std::vector<std::string> secretNames;  // kept out of package and hand-off file
  std::uintptr_t ownerWindow = 0;        // the dialog on screen when the run starts
};

struct InstallerRunResult {
  InstallerOutcome outcome = InstallerOutcome::kFailed;
  std::string errorText;  // empty after success
  bool packageRewritten = false;
};

// What the run asks of the installer, from the request's flags.
inline InstallerRunKind runKindOf(const InstallerRunRequest& request) {
  if (request.patch) return InstallerRunKind::kPatch;
  if (request.advertise) return InstallerRunKind::kAdvertise;
  return request.install ? InstallerRunKind::kInstall : InstallerRunKind::kRemove;
}

}  // namespace brennic

#pragma once
// The engine's start-up sequence: from the command line to the exit code.
// It prepares the run (script, support folder, resources, installer
// database, dialogs), hands it to the interpreter and cleans up after it.

#include <functional>
#include <string>
#include <vector>

#include "engine/command_line.h"
#include "engine/trace_log.h"

namespace brennic {

class CompiledScript;

// Exit codes of the process that start-up itself decides.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitStartupError = 11;
inline constexpr int kExitNoScript = 13;
inline constexpr int kExitResourceMissing = 14;
inline constexpr int kExitResourceCorrupt = 15;
inline constexpr int kExitDatabaseMissing = 16;

// Process-wide paths and flags fixed by start-up and read by the rest of the
// engine. Folders end with a backslash.
struct StartupValues {
  std::string engineFile;
  std::string engineFolder;
  std::string engineStem;
  std::string temporaryFolder;
  std::string resourceFile;           // engine folder + stem + ".res"
  std::string supportFolder;          // empty until created
  std::string installerDatabasePath;  // support folder + stem + ".msi", existing or not
  std::string dataFolder;             // engine folder + "data\"
  std::string packageDataFolder;      // same text, never moved
  CommandLine commandLine;
};

// Preloads the wizard dialog forms (one per enabled "Display Dialog" line).
class DialogPreloader {
 public:
  virtual ~DialogPreloader() = default;
  virtual void setSupportFolder(const std::string& supportFolder) = 0;
  // |key| is the decimal index of the line, |dialogName| its first parameter.
  virtual void preload(const std::string& key, const std::string& dialogName) = 0;
};

// What the interpreter's run hands back to start-up.
struct ScriptRunEnd {
  int exitCode = kExitNormal;
  // The run demands the process end now, without clean-up (failed validation).
  bool endAtOnce = false;
};

using ScriptRunner =
    std::function<ScriptRunEnd(const CompiledScript& script, const StartupValues& values)>;

struct StartupParts {
  TraceLog& log;
  DialogPreloader* dialogs = nullptr;  // none: nothing to preload
  ScriptRunner runScript;              // none: the script's lines are not run
};

// Runs the whole sequence and returns the exit code. |arguments| exclude
// argument 0; |rawCommandLine| is the process command line.
[[nodiscard]] int runStartup(const std::vector<std::string>& arguments,
                             const std::string& rawCommandLine, StartupParts& parts);

}  // namespace brennic

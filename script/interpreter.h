#pragma once
// RunScript: validates a compiled script, prepares the variable store and the
// product instance, then executes the script line by line on the calling
// thread. Block commands ("If", "Else If", "Else", "End"), jumps ("Label",
// "GoTo Label") and wizard loops are the interpreter's own; every other
// command goes through the dispatch table.
//
// The steps that belong to other subsystems (components, instance bootstrap,
// installer properties, language, dialogs, tray, text files) are reached
// through InterpreterServices, which start-up fills in. Every hook is
// optional: a missing one does nothing, so tests and fuzzing run the core
// without any of them.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/handler_context.h"

namespace brennic {

class CompiledScript;
class DispatchTable;
class RunContext;
class TVariableManager;

// Receives the interpreter's trace-log lines ("    <zeth>" ...).
class TraceLogSink {
 public:
  virtual ~TraceLogSink() = default;
  virtual void write(std::string_view line) = 0;
};

// Process-wide values refreshed from variables before every line.
struct LiveSettings {
  std::string logPath;       // LOGGED
  bool silent = false;       // IsTrue(SILENT)
  std::string captionTitle;  // TITLE
  bool logoFlag = false;     // ZETHLOGO equals "TRUE"
  bool operator==(const LiveSettings&) const = default;
};

struct InterpreterServices {
  TraceLogSink* log = nullptr;

  // Set-up, in the order RunScript calls them.
  std::function<void()> reset64BitMode;
  std::function<void()> clearComponentLists;
  // ZETH_th group, TARGETDIR, STARTMENU, ALLUSERS ("Pre-Initialization").
  std::function<void(TVariableManager&)> seedPreInitializationVariables;
  std::function<void()> bootstrap;
  std::function<bool(const std::string& path)> fileExists;
  std::function<void()> definePredefinedComponent;
  // The remaining predefined variables ("Initialization").
  std::function<void(TVariableManager&)> seedInitializationVariables;
  std::function<void()> preparePatchAndMaintenance;
  std::function<void()> clearResumeEntries;
  std::function<void()> deactivateInstallLines;
  // Returns false when the user cancelled the language choice.
  std::function<bool()> chooseLanguage;
  // NAME=VALUE pairs of the command line, names upper-cased, applied after
  // the language choice. Empty: the overrides of the store's run settings.
  std::vector<std::pair<std::string, std::string>> commandLineOverrides;

  // Before every line.
  std::function<void(const LiveSettings&)> liveSettingsChanged;
  std::function<void()> checkCacheOverride;
  std::function<void()> checkLanguageChange;
  std::function<void()> refreshInstanceLinks;

  // Around handlers flagged kUses64BitView while 64-bit mode is on.
  std::function<bool()> is64BitMode;
  std::function<void(bool on)> set64BitViews;

  // Translation of a translatable parameter of a line: the translated text
  // while a translation language is current, else the text unchanged. Absent
  // means no translation.
  std::function<std::string(std::size_t line, std::string_view text, int slot)> translate;

  // Texts. Absent hooks use the English defaults and the default caption.
  std::function<std::string(int message)> messageText;
  std::function<std::string()> wizardCaption;

  // Exit script: each step runs once, its errors are ignored.
  std::vector<std::function<void(RunContext&)>> exitScriptSteps;
  // Instance-cache refresh after the run, also after an error escaped set-up.
  std::function<void()> refreshInstanceCache;
};

enum class RunOutcome {
  kCompleted,          // ran past the last line
  kTerminated,         // a termination command ended the script
  kRuntimeError,       // a line failed; the script ended there
  kValidationFailed,   // start-up must end the process at once with exit code 314; the
                       // reason and line are in the result and the trace log
  kNoDatabase,         // neither the installer database nor a patch file exists
  kLanguageCancelled,  // the user cancelled the language choice
};

struct RunResult {
  RunOutcome outcome = RunOutcome::kCompleted;
  std::optional<int> exitCode;  // set by "Terminate with Exit Code"
  // 1-based line of a runtime error (0 during set-up) or of a failed
  // validation (0 when the failure belongs to no single line).
  std::size_t errorLine = 0;
  std::string errorText;
};

inline constexpr int kValidationFailureExitCode = 314;
inline constexpr int kMsgRuntimeErrorInScript = 20;

// Runs the script in |run| (its variables and per-run state); see the file
// comment. A ScriptError from a line (or from the set-up after "<zeth>") is a
// runtime error of the script. Any other exception, and any exception of the
// set-up before "<zeth>", is the engine's own: it is rethrown, after the
// instance-cache refresh ran, for start-up's unexpected-error path.
RunResult RunScript(const CompiledScript& script, RunContext& run, const DispatchTable& dispatch,
                    Host& host, const InterpreterServices& services,
                    const std::string& installerDatabasePath);

}  // namespace brennic

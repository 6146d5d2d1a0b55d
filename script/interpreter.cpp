#include "script/interpreter.h"

#include <cstdint>
#include <exception>
#include <unordered_map>
#include <unordered_set>

#include "script/compiled_script.h"
#include "script/condition.h"
#include "script/dispatch_table.h"
#include "script/host.h"
#include "script/integer_text.h"
#include "script/progress_dialogs.h"
#include "script/progress_publishing.h"
#include "script/run_context.h"
#include "script/text_case.h"
#include "script/validation.h"
#include "script/variable_manager.h"

namespace brennic {

namespace {

// Window messages are handled every this many lines when no dialog or wait
// loop handles them.
constexpr std::size_t kMessagePumpInterval = 314;

constexpr std::string_view kRuntimeErrorDefault = "Runtime error in setup script:";
constexpr std::string_view kValidationFailedPrefix = "    Validation failed";
constexpr std::string_view kDefaultCaption = "Brennic Wizard";

enum class LineKind : std::uint8_t {
  kOther,
  kIf,
  kElseIf,
  kElse,
  kEnd,
  kLabel,
  kGoToLabel,
  kWizardLoop,
  kComment,
  kIgnore,
  kDisplayDialog,
};

// The trace-log line that keeps why the script was not run and where.
std::string validationFailureLine(const RunResult& result) {
  std::string line(kValidationFailedPrefix);
  if (result.errorLine != 0) line += " on line " + std::to_string(result.errorLine);
  return line + ": " + result.errorText;
}

LineKind classify(std::string_view command) {
  static const std::unordered_map<std::string_view, LineKind> kinds = {
      {"If", LineKind::kIf},
      {"Else If", LineKind::kElseIf},
      {"Else", LineKind::kElse},
      {"End", LineKind::kEnd},
      {"Label", LineKind::kLabel},
      {"GoTo Label", LineKind::kGoToLabel},
      {"Wizard Loop", LineKind::kWizardLoop},
      {"Comment", LineKind::kComment},
      {"Ignore", LineKind::kIgnore},
      {"Display Dialog", LineKind::kDisplayDialog},
  };
  const auto it = kinds.find(command);
  return it == kinds.end() ? LineKind::kOther : it->second;
}

struct LineInfo {
  LineKind kind = LineKind::kOther;
  bool disabled = false;
  const CommandEntry* entry = nullptr;  // resolved once, the table is fixed for the run
  // "GoTo Label": the label's line, resolved once (the script does not change).
  std::optional<std::size_t> jumpTarget;
  // Enabled and not "Ignore": the lines block matching counts.
  [[nodiscard]] bool counted() const { return !disabled && kind != LineKind::kIgnore; }
};

enum class PendingSkip { kNone, kToBranch, kToEnd };

class Interpreter final : public ScriptControl {
 public:
  Interpreter(const CompiledScript& script, RunContext& run, const DispatchTable& dispatch,
              Host& host, const InterpreterServices& services)
      : script_(script),
        run_(run),
        variables_(run.variables()),
        dispatch_(dispatch),
        host_(host),
        services_(services),
        progress_(run.state<ProgressState>()),
        dialogs_(run.state<ProgressDialogsLink>()) {}

  RunResult run(const std::string& installerDatabasePath);

  // ScriptControl
  [[nodiscard]] bool wizardActive() const override { return wizardActive_; }
  void reportDialogResult(DialogResult result) override;
  void terminateScript(std::optional<int> exitCode) override;
  [[nodiscard]] std::string translate(std::size_t line, std::string_view text,
                                      int slot) const override;
  [[nodiscard]] Host& host() const override { return host_; }

 private:
  void log(std::string_view line) const {
    if (services_.log != nullptr) services_.log->write(line);
  }
  static void call(const std::function<void()>& hook) {
    if (hook) hook();
  }

  [[nodiscard]] std::optional<RunResult> validate() const;
  void startStore();
  void prepareLines();
  void resolveJumps();
  [[nodiscard]] bool databasePresent(const std::string& installerDatabasePath) const;
  bool initialize();
  void applyCommandLineOverrides();
  [[nodiscard]] static RunResult endedEarly(RunOutcome outcome);
  RunResult endAfterRuntimeError(const ScriptError& error);
  RunResult endNormally();

  void runCycles();
  void refreshBeforeLine();
  void publishProgressIfChanged();
  void carryOutPendingSkip();
  bool chooseLine(std::size_t& line);
  bool stepWizard(std::size_t& line);
  void execute(std::size_t line);
  void callHandler(std::size_t line);
  void notePassedOver(std::size_t line);

  void executeIf(std::size_t line);
  [[nodiscard]] bool evaluateCondition(std::size_t line) const;
  [[nodiscard]] std::size_t scanToBranch(std::size_t from) const;
  [[nodiscard]] std::size_t scanToEnd(std::size_t from) const;
  [[nodiscard]] std::size_t scanToEndPlain(std::size_t from) const;
  [[noreturn]] void listIndexError(std::size_t index) const;

  void exitScript();
  void reportRuntimeError(const std::string& text);
  [[nodiscard]] std::string message(int number, std::string_view fallback) const;
  [[nodiscard]] std::string caption() const;

  const CompiledScript& script_;
  RunContext& run_;
  TVariableManager& variables_;
  const DispatchTable& dispatch_;
  Host& host_;
  const InterpreterServices& services_;
  // The progress protocol's per-run states, looked up once: every line reads
  // them.
  ProgressState& progress_;
  ProgressDialogsLink& dialogs_;

  std::vector<LineInfo> lines_;
  std::unordered_map<std::string, std::size_t> labels_;
  std::unordered_set<std::string> passedOver_;  // command names without handler seen so far

  std::size_t position_ = 0;  // lines consumed; the current line is position_ - 1
  std::size_t branchDepth_ = 0;
  PendingSkip pendingSkip_ = PendingSkip::kNone;
  bool wizardActive_ = false;
  int wizardDirection_ = 1;
  bool terminated_ = false;
  std::optional<int> exitCode_;

  LiveSettings settings_;
  bool settingsKnown_ = false;
  std::int64_t clockSecond_ = -1;
  std::string dateText_;
  std::string timeText_;
  std::string progressText_;
  std::int32_t progressPosition_ = 0;
};

RunResult Interpreter::run(const std::string& installerDatabasePath) {
  // Set-up before the first line: errors here are start-up's (rethrown).
  log("    <Variables>");
  call(services_.reset64BitMode);
  log("    </Variables>");
  if (std::optional<RunResult> failure = validate()) return *std::move(failure);
  startStore();
  prepareLines();
  if (!databasePresent(installerDatabasePath)) return endedEarly(RunOutcome::kNoDatabase);

  log("    <zeth>");
  try {
    position_ = 0;
    if (!initialize()) {
      exitScript();
      return endedEarly(RunOutcome::kLanguageCancelled);
    }
    runCycles();
  } catch (const ScriptError& error) {
    return endAfterRuntimeError(error);
  }
  return endNormally();
}

// The reason and line of a script that fails validation; none when it passes.
std::optional<RunResult> Interpreter::validate() const {
  log("    <CompileScript>");
  const ScriptValidationResult validation = ValidateScript(script_);
  if (validation) {
    log("    </CompileScript>");
    return std::nullopt;
  }
  RunResult result;
  result.outcome = RunOutcome::kValidationFailed;
  if (validation.line != ScriptValidationResult::kWholeScript) {
    result.errorLine = validation.line + 1;
  }
  result.errorText = validation.reason;
  log(validationFailureLine(result));
  return result;
}

// An empty store with the values every run starts from, and the bootstrap.
void Interpreter::startStore() {
  variables_.Clear();
  call(services_.clearComponentLists);
  if (services_.seedPreInitializationVariables) {
    services_.seedPreInitializationVariables(variables_);
  }
  log("    <BootStrap>");
  call(services_.bootstrap);
  log("    </BootStrap>");
}

void Interpreter::prepareLines() {
  const std::size_t count = script_.lineCount();
  lines_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& command = script_.command(i);
    LineInfo& info = lines_[i];
    info.kind = classify(command);
    info.disabled = script_.isDisabled(i);
    if (info.kind == LineKind::kOther || info.kind == LineKind::kDisplayDialog) {
      info.entry = dispatch_.find(command, script_.sections().plugins);
    }
  }
  resolveJumps();
}

// Labels match without regard to letter case; the first of equal labels wins.
void Interpreter::resolveJumps() {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == LineKind::kLabel) {
      labels_.try_emplace(upperAscii(script_.parameter(i, 1)), i);
    }
  }
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind != LineKind::kGoToLabel) continue;
    try {
      const auto it = labels_.find(upperAscii(script_.parameter(i, 1)));
      if (it != labels_.end()) lines_[i].jumpTarget = it->second;
    } catch (const ScriptIndexError&) {
      // A malformed line fails when it runs, as a runtime error of that line.
    }
  }
}

// The installer database, or a patch file beside it, must be there.
bool Interpreter::databasePresent(const std::string& installerDatabasePath) const {
  if (!services_.fileExists) return true;
  std::string patchPath = installerDatabasePath;
  if (patchPath.size() >= 4) patchPath.replace(patchPath.size() - 4, 4, ".msp");
  return services_.fileExists(installerDatabasePath) || services_.fileExists(patchPath);
}

// The initialization before the first line. False when the user cancelled
// the language choice.
bool Interpreter::initialize() {
  call(services_.definePredefinedComponent);
  if (services_.seedInitializationVariables) services_.seedInitializationVariables(variables_);
  call(services_.preparePatchAndMaintenance);
  call(services_.clearResumeEntries);
  call(services_.deactivateInstallLines);
  SetVariable(variables_, "LANGUAGE", "", kContextInitialization);
  if (services_.chooseLanguage && !services_.chooseLanguage()) return false;
  applyCommandLineOverrides();
  return true;
}

void Interpreter::applyCommandLineOverrides() {
  const std::vector<std::pair<std::string, std::string>> overrides =
      services_.commandLineOverrides.empty() ? variables_.runSettings().overrides
                                             : services_.commandLineOverrides;
  for (const auto& [name, value] : overrides) {
    if (VariableExists(variables_, name)) {
      SetVariable(variables_, name, value, kContextInjectOverride);
    } else {
      DefineVariable(variables_, name, value, kContextInjectOverride);
    }
  }
}

RunResult Interpreter::endedEarly(RunOutcome outcome) {
  RunResult result;
  result.outcome = outcome;
  return result;
}

RunResult Interpreter::endAfterRuntimeError(const ScriptError& error) {
  RunResult result;
  result.outcome = RunOutcome::kRuntimeError;
  result.errorLine = position_;
  result.errorText = error.what();
  try {
    reportRuntimeError(result.errorText);
  } catch (const std::exception&) {  // a box that cannot be shown does not change the end
  }
  exitScript();
  result.exitCode = exitCode_;
  return result;
}

RunResult Interpreter::endNormally() {
  RunResult result;
  result.outcome = terminated_ ? RunOutcome::kTerminated : RunOutcome::kCompleted;
  result.exitCode = exitCode_;
  log("    </zeth>");
  log("    <ExitScript>");
  exitScript();
  log("    </ExitScript>");
  return result;
}

void Interpreter::runCycles() {
  const std::size_t count = lines_.size();
  while (position_ < count && !terminated_) {
    if (position_ % kMessagePumpInterval == 0) host_.processPendingMessages();
    refreshBeforeLine();
    carryOutPendingSkip();
    std::size_t line = 0;
    if (!chooseLine(line)) continue;
    if (lines_[line].disabled) continue;  // only the last line gets here

    SetVariable(variables_, "ABORT", BoolText(CancelRequested(progress_) == -1),
                kContextCancelState);
    publishProgressIfChanged();
    execute(line);
  }
}

void Interpreter::refreshBeforeLine() {
  LiveSettings current;
  current.logPath = GetVariable(variables_, "LOGGED");
  current.silent = IsTrue(GetVariable(variables_, "SILENT"));
  current.captionTitle = GetVariable(variables_, "TITLE");
  current.logoFlag = GetVariable(variables_, "ZETHLOGO") == "TRUE";
  if (!settingsKnown_ || !(current == settings_)) {
    if (!settingsKnown_ || current.silent != settings_.silent) variables_.setSilent(current.silent);
    settings_ = std::move(current);
    settingsKnown_ = true;
    if (services_.liveSettingsChanged) services_.liveSettingsChanged(settings_);
  }

  call(services_.checkCacheOverride);

  // The date and time texts change at most once a second; formatting them
  // reads the user's locale settings, so they are kept between lines.
  const std::int64_t now = host_.now();
  if (now != clockSecond_) {
    clockSecond_ = now;
    dateText_ = host_.dateText(now);
    timeText_ = host_.timeText(now);
  }
  SetVariable(variables_, "DATE", dateText_, kContextInitialization);
  SetVariable(variables_, "TIME", timeText_, kContextInitialization);

  call(services_.checkLanguageChange);
  call(services_.refreshInstanceLinks);
}

// Runs before every line while a progress window is open, so an unchanged
// progress costs two reads and no write: the dialog redraws only on a change.
void Interpreter::publishProgressIfChanged() {
  if (!dialogs_.dialogs->progressWindowOpen()) return;
  std::string text = GetVariable(variables_, "PROGRESSTEXT");
  const std::int32_t position = requireInteger32(GetVariable(variables_, "PROGRESS"));
  if (text == progressText_ && position == progressPosition_) return;
  progressText_ = std::move(text);
  progressPosition_ = position;
  PublishProgress(variables_, progressText_, 0, 100, progressPosition_);
  if (!settings_.silent) host_.handleOneMessage();
}

[[noreturn]] void Interpreter::listIndexError(std::size_t index) const {
  throw ScriptRuntimeError("List index out of bounds (" + std::to_string(index) + ")");
}

// First counted "Else", "Else If" or "End" after `from` outside nested blocks.
std::size_t Interpreter::scanToBranch(std::size_t from) const {
  std::size_t depth = 0;
  for (std::size_t i = from + 1;; ++i) {
    if (i >= lines_.size()) listIndexError(i);
    const LineInfo& info = lines_[i];
    if (!info.counted()) continue;
    switch (info.kind) {
      case LineKind::kIf:
      case LineKind::kWizardLoop:
        ++depth;
        break;
      case LineKind::kEnd:
        if (depth == 0) return i;
        --depth;
        break;
      case LineKind::kElse:
      case LineKind::kElseIf:
        if (depth == 0) return i;
        break;
      default:
        break;
    }
  }
}

// First counted "End" after `from` outside nested blocks.
std::size_t Interpreter::scanToEnd(std::size_t from) const {
  std::size_t depth = 0;
  for (std::size_t i = from + 1;; ++i) {
    if (i >= lines_.size()) listIndexError(i);
    const LineInfo& info = lines_[i];
    if (!info.counted()) continue;
    if (info.kind == LineKind::kIf || info.kind == LineKind::kWizardLoop) {
      ++depth;
    } else if (info.kind == LineKind::kEnd) {
      if (depth == 0) return i;
      --depth;
    }
  }
}

void Interpreter::carryOutPendingSkip() {
  const PendingSkip skip = std::exchange(pendingSkip_, PendingSkip::kNone);
  if (skip == PendingSkip::kNone) return;
  const std::size_t current = position_ - 1;
  if (skip == PendingSkip::kToEnd) {
    position_ = scanToEnd(current) + 1;
    return;
  }
  std::size_t from = current;
  for (;;) {
    const std::size_t target = scanToBranch(from);
    // The reached line counts as consumed: a runtime error in its condition
    // reports it.
    position_ = target + 1;
    switch (lines_[target].kind) {
      case LineKind::kElse:
        ++branchDepth_;
        return;
      case LineKind::kElseIf:
        if (evaluateCondition(target)) {
          ++branchDepth_;
          return;
        }
        from = target;
        break;
      default:  // "End"
        return;
    }
  }
}

bool Interpreter::chooseLine(std::size_t& line) {
  if (wizardActive_) return stepWizard(line);
  const std::size_t count = lines_.size();
  if (position_ >= count) return false;
  std::size_t i = position_;
  while (i + 1 < count && (lines_[i].disabled || lines_[i].kind == LineKind::kIgnore)) ++i;
  position_ = i + 1;
  line = i;
  return true;
}

// Moves through the active wizard loop to the next dialog line, or leaves the
// loop. Returns false when it left the loop (the next cycle continues after
// the loop's "End").
bool Interpreter::stepWizard(std::size_t& line) {
  std::size_t i = position_ - 1;
  const auto leaveAt = [this](std::size_t end) {
    wizardActive_ = false;
    position_ = end + 1;
    return false;
  };
  if (wizardDirection_ == 0) return leaveAt(scanToEndPlain(i));
  for (;;) {
    if (wizardDirection_ > 0) {
      if (i + 1 >= lines_.size()) listIndexError(i + 1);
      ++i;
    } else {
      if (i == 0) listIndexError(0);
      --i;
    }
    const LineInfo& info = lines_[i];
    if (!info.counted()) continue;
    if (info.kind == LineKind::kDisplayDialog) {
      position_ = i + 1;
      line = i;
      return true;
    }
    if (info.kind == LineKind::kEnd) return leaveAt(i);
    if (info.kind == LineKind::kWizardLoop) return leaveAt(scanToEndPlain(i));
  }
}

std::size_t Interpreter::scanToEndPlain(std::size_t from) const {
  for (std::size_t i = from + 1;; ++i) {
    if (i >= lines_.size()) listIndexError(i);
    if (lines_[i].counted() && lines_[i].kind == LineKind::kEnd) return i;
  }
}

bool Interpreter::evaluateCondition(std::size_t line) const {
  if (!services_.translate) return EvaluateCondition(script_, line, variables_);
  return EvaluateCondition(script_, line, variables_,
                           [this, line](std::string_view text, int slot) {
                             return services_.translate(line, text, slot);
                           });
}

void Interpreter::executeIf(std::size_t line) {
  if (evaluateCondition(line)) {
    ++branchDepth_;
  } else {
    pendingSkip_ = PendingSkip::kToBranch;
  }
}

void Interpreter::execute(std::size_t line) {
  switch (lines_[line].kind) {
    case LineKind::kIf:
      executeIf(line);
      return;
    case LineKind::kElseIf:
      if (branchDepth_ == 0) {
        executeIf(line);  // a stray "Else If" is evaluated like "If"
      } else {
        --branchDepth_;
        pendingSkip_ = PendingSkip::kToEnd;
      }
      return;
    case LineKind::kElse:
      // Ends the running branch; a stray "Else" skips to the "End" as well,
      // leaving the depth alone.
      if (branchDepth_ > 0) --branchDepth_;
      pendingSkip_ = PendingSkip::kToEnd;
      return;
    case LineKind::kEnd:
      if (branchDepth_ > 0) --branchDepth_;
      return;
    case LineKind::kGoToLabel: {
      const std::optional<std::size_t> target = lines_[line].jumpTarget;
      if (!target) throw ScriptRuntimeError("Label not found: " + script_.parameter(line, 1));
      position_ = *target;
      branchDepth_ = 0;
      pendingSkip_ = PendingSkip::kNone;
      wizardActive_ = false;
      return;
    }
    case LineKind::kWizardLoop:
      wizardActive_ = true;
      wizardDirection_ = 1;
      return;
    case LineKind::kLabel:
    case LineKind::kComment:
    case LineKind::kIgnore:
      return;
    case LineKind::kDisplayDialog:
    case LineKind::kOther:
      callHandler(line);
      return;
  }
}

void Interpreter::callHandler(std::size_t line) {
  const CommandEntry* entry = lines_[line].entry;
  if (entry == nullptr || entry->handler == nullptr) {
    notePassedOver(line);
    return;
  }
  HandlerContext context(script_, run_, *this, line);
  const bool switchViews = (static_cast<std::uint32_t>(entry->flags) &
                            static_cast<std::uint32_t>(CommandFlag::kUses64BitView)) != 0 &&
                           services_.set64BitViews && services_.is64BitMode &&
                           services_.is64BitMode();
  if (!switchViews) {
    entry->handler(context);
    return;
  }
  struct ViewGuard {
    const std::function<void(bool)>& set;
    ~ViewGuard() { set(false); }
  };
  services_.set64BitViews(true);
  ViewGuard guard{services_.set64BitViews};
  entry->handler(context);
}

// A name no handler knows does nothing. The trace log names it once per run,
// so a script that relies on a command this engine lacks shows it.
void Interpreter::notePassedOver(std::size_t line) {
  const std::string& command = script_.command(line);
  if (passedOver_.insert(command).second) {
    log("    No handler for \"" + command + "\": its lines are passed over");
  }
}

void Interpreter::reportDialogResult(DialogResult result) {
  if (!wizardActive_) return;
  switch (result) {
    case DialogResult::kNext:
      wizardDirection_ = 1;
      break;
    case DialogResult::kBack:
      wizardDirection_ = -1;
      break;
    case DialogResult::kCancel:
      wizardDirection_ = 0;
      break;
    default:
      break;
  }
}

void Interpreter::terminateScript(std::optional<int> exitCode) {
  terminated_ = true;
  if (exitCode) exitCode_ = exitCode;
}

std::string Interpreter::translate(std::size_t line, std::string_view text, int slot) const {
  if (!services_.translate) return std::string(text);
  return services_.translate(line, text, slot);
}

void Interpreter::exitScript() {
  for (const std::function<void(RunContext&)>& step : services_.exitScriptSteps) {
    if (!step) continue;
    try {
      step(run_);
    } catch (...) {  // the exit script ignores its own failures
    }
  }
  lines_.clear();
  labels_.clear();
}

std::string Interpreter::message(int number, std::string_view fallback) const {
  if (services_.messageText) return services_.messageText(number);
  return std::string(fallback);
}

std::string Interpreter::caption() const {
  if (services_.wizardCaption) return services_.wizardCaption();
  return std::string(kDefaultCaption);
}

void Interpreter::reportRuntimeError(const std::string& text) {
  const bool silent = settingsKnown_ ? settings_.silent : variables_.silent();
  if (silent) return;
  const std::string body = message(kMsgRuntimeErrorInScript, kRuntimeErrorDefault) + "\r\r" +
                           "Line " + std::to_string(position_) + ": " + text;
  host_.showMessage(body, caption(), MessageBoxIcon::kError);
}

}  // namespace

RunResult RunScript(const CompiledScript& script, RunContext& run, const DispatchTable& dispatch,
                    Host& host, const InterpreterServices& services,
                    const std::string& installerDatabasePath) {
  Interpreter interpreter(script, run, dispatch, host, services);
  RunResult result;
  try {
    result = interpreter.run(installerDatabasePath);
  } catch (...) {
    if (services.refreshInstanceCache) services.refreshInstanceCache();
    throw;
  }
  if (result.outcome != RunOutcome::kValidationFailed && services.refreshInstanceCache) {
    services.refreshInstanceCache();
  }
  return result;
}

}  // namespace brennic

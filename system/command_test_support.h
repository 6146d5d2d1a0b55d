#pragma once
// Runs single command lines through their handlers, as the interpreter would,
// for tests.

#include <optional>
#include <string>
#include <vector>

#include "script/dispatch_table.h"
#include "script/handler_context.h"
#include "script/host.h"
#include "script/run_context.h"
#include "script/script_builder.h"
#include "script/variable_manager.h"
#include "system/system_view.h"

namespace brennic {

class TestScriptControl : public ScriptControl {
 public:
  bool wizardActive() const override { return false; }
  void reportDialogResult(DialogResult) override {}
  void terminateScript(std::optional<int>) override {}
  std::string translate(std::size_t, std::string_view text, int) const override {
    return std::string(text);
  }
  Host& host() const override { return host_; }

 private:
  mutable HeadlessHost host_;
};

class CommandRunner {
 public:
  explicit CommandRunner(std::span<const CommandEntry> group) { table_.add(group); }

  // Runs one line; a command flagged for the 64-bit views runs inside the
  // view scope, as the engine wires the interpreter.
  void run(const std::string& command, std::vector<std::string> parameters) {
    const CompiledScript script = buildScript({{command, std::move(parameters)}});
    const CommandEntry* entry = table_.find(command);
    if (entry == nullptr) throw std::logic_error("no handler for " + command);
    HandlerContext context(script, runContext, control_, 0);
    const bool views = (static_cast<unsigned>(entry->flags) &
                        static_cast<unsigned>(CommandFlag::kUses64BitView)) != 0;
    SystemViewScope scope(views ? kFileSystemView | kRegistryView : kNoSystemView);
    entry->handler(context);
  }
  std::string get(std::string_view name) const { return GetVariable(variables, name); }

  // A fresh run per runner.
  RunContext runContext;
  TVariableManager& variables = runContext.variables();

 private:
  DispatchTable table_;
  TestScriptControl control_;
};

}  // namespace brennic

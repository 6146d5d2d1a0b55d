#include "script/handler_context.h"

#include "script/compiled_script.h"
#include "script/integer_text.h"
#include "script/run_context.h"
#include "script/text_case.h"
#include "script/variable_manager.h"

namespace brennic {

void SetResult(TVariableManager& variables, std::string_view name, std::string_view value,
               std::string_view commandName) {
  if (name.empty()) return;
  const std::string context = actionContext(commandName);
  if (!VariableExists(variables, name)) {
    DefineVariable(variables, upperAscii(name), "", context);
  }
  SetVariable(variables, name, value, context);
}

HandlerContext::HandlerContext(const CompiledScript& script, RunContext& run,
                               ScriptControl& control, std::size_t line)
    : script_(script), run_(run), variables_(run.variables()), control_(control), line_(line) {}

const std::string& HandlerContext::commandName() const { return script_.command(line_); }

std::string HandlerContext::parameter(int k) const { return script_.parameter(line_, k); }

std::string HandlerContext::expandedParameter(int k) const {
  return variables_.Expand(script_.parameter(line_, k));
}

std::int32_t HandlerContext::integerParameter(int k) const {
  return requireInteger32(script_.parameter(line_, k));
}

std::string HandlerContext::translate(std::string_view text, int slot) const {
  return control_.translate(line_, text, slot);
}

std::string HandlerContext::expand(std::string_view text) const { return variables_.Expand(text); }

void HandlerContext::setResult(std::string_view name, std::string_view value) const {
  SetResult(variables_, name, value, commandName());
}

void HandlerContext::fail(const std::string& message) { throw ScriptRuntimeError(message); }

}  // namespace brennic

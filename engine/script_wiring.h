#pragma once
// Joins the interpreter to start-up: the command groups, the window host, the
// predefined variables and the hooks of the other subsystems.

#include <memory>

#include "engine/startup.h"

namespace brennic {

class DialogPreloads;
class DispatchTable;
class Host;
class RunContext;
struct InterpreterServices;

// The wiring of one run: the dispatch table with every command group, the
// hooks of every subsystem and the objects those hooks reach. It keeps
// references to its arguments and must outlive the run.
class ScriptWiring {
 public:
  ScriptWiring(TraceLog& log, const CompiledScript& script, const StartupValues& values,
               RunContext& run, const Host& host);
  ~ScriptWiring();
  ScriptWiring(const ScriptWiring&) = delete;
  ScriptWiring& operator=(const ScriptWiring&) = delete;

  [[nodiscard]] const DispatchTable& dispatch() const;
  [[nodiscard]] const InterpreterServices& services() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// The runner gives the run's dialog runtime the dialogs `dialogs` read at
// start-up; both must outlive it.
[[nodiscard]] ScriptRunner makeScriptRunner(TraceLog& log, DialogPreloads& dialogs);

}  // namespace brennic

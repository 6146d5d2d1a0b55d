#pragma once
// Everything the interpreter needs from this folder in one call: Localization
// Variable, the language check before every line, the translation step of
// translatable parameters, the engine's numbered texts and the wizard caption.

namespace brennic {

class CompiledScript;
class DispatchTable;
class TVariableManager;
struct InterpreterServices;

// The hooks keep references to |variables| and |script|: both must outlive
// the run.
void wireLocalization(DispatchTable& table, InterpreterServices& services,
                      TVariableManager& variables, const CompiledScript& script);

}  // namespace brennic

#pragma once
// Everything the interpreter needs from this folder in one call: the command
// groups, the 64-bit mode and views around flagged commands, and closing the
// open text file when the script ends.

namespace brennic {

class DispatchTable;
struct InterpreterServices;

void wireSystemCommands(DispatchTable& table, InterpreterServices& services);

}  // namespace brennic

// Localization as the interpreter and the command handlers see it: the same
// operations as translation_tables.h, fed from the compiled script and the
// variable store of the run.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "script/dispatch_table.h"

namespace brennic {

class CompiledScript;
class TVariableManager;

// Run before every executed script line: follows the variable LANGUAGE,
// reloads the translation tables (and the shared message file) when it
// changed, and writes the language in force back into LANGUAGE (empty after a
// failed load).
void CheckLanguageChange(TVariableManager& variables, const CompiledScript& script);

// True while a translation language is current.
bool TranslationActive();

// `text` translated for slot `slot` of the row keyed by `key` (a line
// identifier or a localization variable key), under the mode of the compiler
// variable LOCMODE. Call only while TranslationActive().
std::string TranslateCommandText(const CompiledScript& script, std::string_view text,
                                 std::string_view key, int slot);

// The translation step of a translatable parameter of a script line, keyed
// by the line's identifier: the text unchanged while no language is current.
// This is what the interpreter's translate hook calls.
std::string TranslateLineText(const CompiledScript& script, std::size_t line, std::string_view text,
                              int slot);

// "Localization Variable": parameter 1 names a variable ("$NAME$" or NAME),
// parameter 2 is its value, expanded, then translated under the key
// "KELDRIM$" + NAME + "$KELDRIM" and expanded again. Writes the variable.
void LocalizationVariableCommand(const CompiledScript& script, TVariableManager& variables,
                                 std::size_t line);

// The commands of this subsystem for the dispatch table.
std::span<const CommandEntry> localizationCommands();

}  // namespace brennic

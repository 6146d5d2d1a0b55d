// The interpreter's view of the variable store: what every command handler
// uses to read, define and set variables, plus the small text helpers that
// belong with them. Each function is atomic only per store operation; a
// read-then-write sequence is not.
#pragma once

#include <string>
#include <string_view>

#include "script/variable_store.h"

namespace brennic {

// Labels naming who writes a variable. Only kContextInjectOverride changes
// behaviour (see SetVariable); the others are for tracing.
inline constexpr std::string_view kContextInitialization = "Initialization";
inline constexpr std::string_view kContextPreInitialization = "Pre-Initialization";
inline constexpr std::string_view kContextBootstrap = "Bootstrap";
inline constexpr std::string_view kContextCompilation = "Compilation";
inline constexpr std::string_view kContextCancelState = "Cancel State";
inline constexpr std::string_view kContextDisplayDialog = "Display Dialog";
inline constexpr std::string_view kContextHideDialog = "Hide Dialog";
inline constexpr std::string_view kContextInjectOverride = "Inject Override Command Line";
inline constexpr std::string_view kContextFailedCacheOverride = "Failed Cache Override";

// The label of a command's own writes: "<command name> Action".
std::string actionContext(std::string_view commandName);

// Returned by ReadReference for a variable that does not exist.
inline constexpr std::string_view kNotExisting = "$ZETHNX$";
// The token compiled scripts use for a line break inside a parameter.
inline constexpr std::string_view kNewLineToken = "$NEWLINE$";

bool VariableExists(const TVariableManager& store, std::string_view name);
// The value, or the empty text when undefined.
std::string GetVariable(const TVariableManager& store, std::string_view name);
// Empty name: nothing. An existing variable goes through SetVariable; a new
// one is created directly.
void DefineVariable(TVariableManager& store, std::string_view name, std::string_view value,
                    std::string_view context);
// Creates or replaces the variable, except that in a silent run an existing
// variable named by a command-line override keeps its value unless the
// context is kContextInjectOverride. In a silent run the name is upper-cased
// first (it matters only for the spelling of a new variable).
void SetVariable(TVariableManager& store, std::string_view name, std::string_view value,
                 std::string_view context);

// True for "TRUE" in any letter case and for exactly "-1".
bool IsTrue(std::string_view text);
std::string BoolText(bool flag);
// The name when `text` is a single reference ("$NAME$": "$" first, the only
// other "$" last); the empty text otherwise.
std::string StripReference(std::string_view text);
// The variable a parameter names where it may be written bare or as one
// reference: the name inside "$NAME$", else the text as written.
std::string referencedName(std::string_view text);
// The expanded value of the variable `text` refers to ("$NAME$" or a bare
// name), or kNotExisting when it does not exist.
std::string ReadReference(const TVariableManager& store, std::string_view text);
// As ReadReference, the empty text for a variable that does not exist.
std::string ReadReferenceOrEmpty(const TVariableManager& store, std::string_view text);

// All variables as comma text: name, value, name, value ...
std::string SaveVariables(const TVariableManager& store);
// Clears the store and sets the pairs read from the comma text; a last
// unpaired entry is ignored.
void RestoreVariables(TVariableManager& store, std::string_view commaText);

// CR LF -> "$NEWLINE$".
std::string LineBreaksToToken(std::string_view text);
// "$NEWLINE$" in any letter case -> CR LF.
std::string TokenToLineBreaks(std::string_view text);

}  // namespace brennic

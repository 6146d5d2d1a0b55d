#pragma once
// The condition of "If" and "Else If": one variable tested against one value
// with an operator code.
//
// Operator codes (parameter 2):           text comparison          integers
//   "0"  equal, letter case significant                             equal
//   "1"  the value occurs in the variable's text, case significant  equal
//   "2"  the variable's text is greater (byte order)                greater
//   "3"  the value occurs in the variable's text, case ignored      equal
//   "4"  equal, letter case of A to Z ignored                       equal
//   "5"  the variable is defined (no comparison)
// Any other code matches nothing. Both sides are compared as integers when both
// are 32-bit integers (script/integer_text.h), otherwise as texts.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brennic {

class CompiledScript;
class TVariableManager;

// The raw parameters 1 to 4 of an "If" or "Else If" line.
struct ConditionOperands {
  std::string variable;      // a name, or one reference "$NAME$"
  std::string operatorCode;  // one digit
  std::string value;         // expanded before the comparison
  std::string negate;        // "TRUE" (IsTrue) inverts the outcome
};

// Translates one operand of the line (text, translated slot: 1 for the
// variable, 2 for the value). Pass an empty function when no translation
// language is active.
using ConditionTranslator = std::function<std::string(std::string_view text, int slot)>;

// Evaluates the "If" / "Else If" line `line`: reads parameters 1 to 4 raw,
// translates parameters 1 and 3 when `translate` is set, and applies
// EvaluateConditionOperands. Never throws for a malformed line: missing
// parameters read as empty and simply fail to match.
bool EvaluateCondition(const CompiledScript& script, std::size_t line,
                       const TVariableManager& variables,
                       const ConditionTranslator& translate = {});

// The condition on already-read (and translated) operands.
bool EvaluateConditionOperands(const ConditionOperands& operands,
                               const TVariableManager& variables);

// Compares two expanded texts by an operator code "0" to "4" (integers when
// both sides are integers); any other code gives false.
bool CompareConditionValues(std::string_view left, std::string_view operatorCode,
                            std::string_view right);

}  // namespace brennic

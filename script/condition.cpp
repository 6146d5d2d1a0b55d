#include "script/condition.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "script/compiled_script.h"
#include "script/integer_text.h"
#include "script/text_case.h"
#include "script/variable_manager.h"
#include "script/variable_store.h"

namespace brennic {
namespace {

enum class ConditionOperator { kEqual, kContains, kGreater, kContainsIgnoreCase, kEqualAsciiCase };

std::optional<ConditionOperator> operatorOf(std::string_view code) {
  if (code == "0") return ConditionOperator::kEqual;
  if (code == "1") return ConditionOperator::kContains;
  if (code == "2") return ConditionOperator::kGreater;
  if (code == "3") return ConditionOperator::kContainsIgnoreCase;
  if (code == "4") return ConditionOperator::kEqualAsciiCase;
  return std::nullopt;
}

constexpr std::string_view kDefinedOperatorCode = "5";

// An empty value never occurs in a text.
bool occursIn(std::string_view text, std::string_view value) {
  return !value.empty() && text.find(value) != std::string_view::npos;
}

// A missing parameter block or a position past the end of the parameter list
// reads as the empty text: a malformed condition simply does not match.
std::string parameterOrEmpty(const CompiledScript& script, std::size_t line, int k) {
  try {
    return script.parameter(line, k);
  } catch (const ScriptIndexError&) {
    return std::string();
  }
}

}  // namespace

bool CompareConditionValues(std::string_view left, std::string_view operatorCode,
                            std::string_view right) {
  const std::optional<ConditionOperator> op = operatorOf(operatorCode);
  if (!op) return false;

  const std::optional<std::int32_t> leftNumber = parseInteger32(left);
  const std::optional<std::int32_t> rightNumber = leftNumber ? parseInteger32(right) : std::nullopt;
  if (leftNumber && rightNumber) {
    return *op == ConditionOperator::kGreater ? *leftNumber > *rightNumber
                                              : *leftNumber == *rightNumber;
  }

  switch (*op) {
    case ConditionOperator::kEqual:
      return left == right;
    case ConditionOperator::kContains:
      return occursIn(left, right);
    case ConditionOperator::kGreater:
      // char_traits<char> orders by unsigned byte value.
      return left.compare(right) > 0;
    case ConditionOperator::kContainsIgnoreCase:
      return occursIn(toUpperSystem(left), toUpperSystem(right));
    case ConditionOperator::kEqualAsciiCase:
      return equalsIgnoringAsciiCase(left, right);
  }
  return false;
}

bool EvaluateConditionOperands(const ConditionOperands& operands,
                               const TVariableManager& variables) {
  bool match;
  if (operands.operatorCode == kDefinedOperatorCode) {
    // The name exactly as written: "$NAME$" names a variable with dollar signs in its
    // name, which never exists.
    match = VariableExists(variables, operands.variable);
  } else {
    const std::string left =
        variables.Expand(GetVariable(variables, referencedName(operands.variable)));
    const std::string right = variables.Expand(operands.value);
    match = CompareConditionValues(left, operands.operatorCode, right);
  }
  return IsTrue(operands.negate) ? !match : match;
}

bool EvaluateCondition(const CompiledScript& script, std::size_t line,
                       const TVariableManager& variables, const ConditionTranslator& translate) {
  ConditionOperands operands{parameterOrEmpty(script, line, 1), parameterOrEmpty(script, line, 2),
                             parameterOrEmpty(script, line, 3), parameterOrEmpty(script, line, 4)};
  if (translate) {
    operands.variable = translate(operands.variable, 1);
    operands.value = translate(operands.value, 2);
  }
  return EvaluateConditionOperands(operands, variables);
}

}  // namespace brennic

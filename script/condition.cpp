#include "script/condition.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "script/compiled_script.h"
#include "script/condition_case.h"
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

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool equalAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (asciiUpper(a[i]) != asciiUpper(b[i])) return false;
  }
  return true;
}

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

std::optional<std::int32_t> ParseConditionInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i == text.size()) return std::nullopt;

  // Accumulated as a magnitude; one past INT32_MAX is allowed only for a negative value.
  const std::uint64_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
  std::uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = base == 16 ? hexDigitValue(text[i])
                                 : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (magnitude > limit) return std::nullopt;
  }
  const std::int64_t value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(value);
}

bool CompareConditionValues(std::string_view left, std::string_view operatorCode,
                            std::string_view right) {
  const std::optional<ConditionOperator> op = operatorOf(operatorCode);
  if (!op) return false;

  const std::optional<std::int32_t> leftNumber = ParseConditionInteger(left);
  const std::optional<std::int32_t> rightNumber =
      leftNumber ? ParseConditionInteger(right) : std::nullopt;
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
      return occursIn(conditionUpperCase(left), conditionUpperCase(right));
    case ConditionOperator::kEqualAsciiCase:
      return equalAsciiCase(left, right);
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
    std::string name = StripReference(operands.variable);
    if (name.empty()) name = operands.variable;
    const std::string left = variables.Expand(GetVariable(variables, name));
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

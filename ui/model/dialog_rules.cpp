#include "ui/model/dialog_rules.h"

#include <iterator>

#include "ui/files/dialog_definition.h"
#include "ui/model/property_text.h"

namespace brennic::ui {
namespace {

constexpr std::size_t kSkippedPrefix = 4;
constexpr std::string_view kThen = ")  THEN  ";
constexpr std::string_view kEqual = " = ";
constexpr std::string_view kNotEqual = " <> ";
constexpr std::string_view kAssign = " := ";

// "X.Y" -> X and Y; nothing without a dot or with an empty side.
bool splitReference(std::string_view text, std::string& component, std::string& property) {
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == text.size()) return false;
  component = std::string(text.substr(0, dot));
  property = std::string(text.substr(dot + 1));
  return true;
}

std::string resolveValue(const std::string& text, const DialogPropertyAccess& controls) {
  const std::size_t dot = text.find('.');
  if (dot == std::string::npos) return text;
  const std::optional<std::string> current = controls.readProperty(
      std::string_view(text).substr(0, dot), std::string_view(text).substr(dot + 1));
  return current ? *current : text;
}

}  // namespace

std::optional<DialogRule> parseRuleLine(std::string_view line) {
  if (line.size() < kSkippedPrefix) return std::nullopt;
  line.remove_prefix(kSkippedPrefix);
  const std::size_t then = line.find(kThen);
  if (then == std::string_view::npos) return std::nullopt;
  const std::string_view condition = line.substr(0, then);
  std::string_view assignment = line.substr(then + kThen.size());

  DialogRule rule;
  const std::size_t dot = condition.find('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  rule.conditionComponent = std::string(condition.substr(0, dot));
  const std::string_view tested = condition.substr(dot + 1);
  const std::size_t equal = tested.find(kEqual);
  const std::size_t notEqual = tested.find(kNotEqual);
  if (equal == std::string_view::npos && notEqual == std::string_view::npos) return std::nullopt;
  const bool isEqual = equal < notEqual;
  const std::size_t operatorAt = isEqual ? equal : notEqual;
  if (operatorAt == 0) return std::nullopt;
  rule.comparison = isEqual ? RuleOperator::kEqual : RuleOperator::kNotEqual;
  rule.conditionProperty = std::string(tested.substr(0, operatorAt));
  rule.conditionValue =
      std::string(tested.substr(operatorAt + (isEqual ? kEqual : kNotEqual).size()));

  while (!assignment.empty() && (assignment.back() == ' ' || assignment.back() == '\t')) {
    assignment.remove_suffix(1);
  }
  if (!assignment.empty() && assignment.back() == ';') assignment.remove_suffix(1);
  const std::size_t assign = assignment.find(kAssign);
  if (assign == std::string_view::npos) return std::nullopt;
  if (!splitReference(assignment.substr(0, assign), rule.targetComponent, rule.targetProperty)) {
    return std::nullopt;
  }
  rule.assignedValue = std::string(assignment.substr(assign + kAssign.size()));
  return rule;
}

std::vector<DialogRule> parseRules(std::span<const std::string> lines) {
  std::vector<DialogRule> rules;
  for (const std::string& line : lines) {
    if (auto rule = parseRuleLine(line)) rules.push_back(std::move(*rule));
  }
  return rules;
}

std::vector<std::string> readRuleFile(const std::string& path) {
  return splitLines(readDialogSourceFile(path, "rule file"));
}

void ApplyRules(std::span<const DialogRule> rules, DialogPropertyAccess& controls) {
  for (const DialogRule& rule : rules) {
    const std::string current =
        controls.readProperty(rule.conditionComponent, rule.conditionProperty)
            .value_or(std::string());
    const std::string expected = resolveValue(rule.conditionValue, controls);
    const bool holds = (current == expected) == (rule.comparison == RuleOperator::kEqual);
    if (!holds) continue;
    controls.writeProperty(rule.targetComponent, rule.targetProperty,
                           resolveValue(rule.assignedValue, controls));
  }
}

}  // namespace brennic::ui

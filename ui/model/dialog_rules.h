// Dialog rules: the lines of a dialog's rule file (N.dfm.vekf), each setting
// one control property when a condition on another holds:
//
//   IF (A.B = C)  THEN  D.E := F;        (" <> " in place of " = " for "differs")
//
// The first four characters are skipped whatever they are; ")  THEN  " has
// two blanks on each side. C and F are texts; a C or F of the form X.Y names
// the current value of property Y of control X when that control has that
// property, and stands as written otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/model/dialog_property_access.h"

namespace brennic::ui {

enum class RuleOperator : std::uint8_t { kEqual, kNotEqual };

struct DialogRule {
  std::string conditionComponent;  // A
  std::string conditionProperty;   // B
  RuleOperator comparison = RuleOperator::kEqual;
  std::string conditionValue;   // C
  std::string targetComponent;  // D
  std::string targetProperty;   // E
  std::string assignedValue;    // F
  friend bool operator==(const DialogRule&, const DialogRule&) = default;
};

// The rule of a line, or nothing for a line without the rule form (blank
// lines, notes); such lines are passed over.
std::optional<DialogRule> parseRuleLine(std::string_view line);
std::vector<DialogRule> parseRules(std::span<const std::string> lines);

// The lines of a rule file (CR LF, LF or CR line ends). The file must exist
// and may be empty; a missing or unreadable one throws DialogFormatError.
std::vector<std::string> readRuleFile(const std::string& path);

// Runs the rules in order: each compares the current text of A.B with C
// exactly and, when the comparison holds, writes F into D.E. A missing
// control or property reads as an empty text and is not written; a value
// the property cannot take is not written either. There is no else branch.
void ApplyRules(std::span<const DialogRule> rules, DialogPropertyAccess& controls);

}  // namespace brennic::ui

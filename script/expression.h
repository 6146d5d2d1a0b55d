#pragma once

#include <string>
#include <string_view>

namespace brennic {

// Texts EvaluateExpression answers with.
inline constexpr std::string_view kExpressionTrue = "TRUE";
inline constexpr std::string_view kExpressionFalse = "FALSE";
inline constexpr std::string_view kExpressionError = "ERROR";

// Nesting of parentheses beyond this depth is not evaluated; the answer is "ERROR".
inline constexpr int kMaxExpressionNesting = 256;

// Evaluates the boolean expression language of "Evaluate Expression" (grammar at the top of
// expression.cpp). Answers "TRUE" or "FALSE" for a well-formed expression, "ERROR" when text is
// left over that the grammar cannot take (or the nesting is too deep), and the empty text when the
// parse fails only after the whole text was read (an empty expression, an unknown connective
// before the last comparison). Never throws for any input; time is linear in the text length.
std::string EvaluateExpression(std::string_view text);

// Syntax check of a raw, unexpanded expression: every "$" becomes a double quote, so variable
// references count as quoted texts. False only when EvaluateExpression of that text is "ERROR".
bool CheckExpressionSyntax(std::string_view text);

}  // namespace brennic

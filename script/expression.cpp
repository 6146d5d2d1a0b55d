// The expression language of "Evaluate Expression":
//
//   expression  := primary { connective primary }
//   connective  := "and" | "or"            -- lower case only, strictly left to right
//   primary     := "(" expression ")" | comparison
//   comparison  := quoted operator quoted
//   operator    := "=" | "<>" | "<" | "<=" | ">" | ">="
//   quoted      := '"' { any character except '"' | '""' } '"'
//
// Only the space character is white space; it is skipped before every token. A connective or an
// operator is the run of characters up to the next space or double quote, so "and(" is not a
// connective. An expression ends at the end of the text or before a ")". Quoted texts are compared
// byte by byte, letter case significant.
//
// The caller's text is wrapped in parentheses and parsed as one expression. Text of the caller's
// own that is left unread gives "ERROR" whatever the parse said; a parse that fails after the
// caller's whole text was read gives the empty text. Only the wrapping ")" may stay unread.
#include "script/expression.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brennic {
namespace {

class ExpressionParser {
 public:
  explicit ExpressionParser(std::string_view text) : text_(text) {}

  std::optional<bool> expression(int depth) {
    std::optional<bool> value = primary(depth);
    if (!value) return std::nullopt;
    for (;;) {
      skipSpaces();
      if (atEnd() || text_[pos_] == ')') return value;
      const std::string_view connective = run();
      // The right-hand side is read before the connective is judged: an unknown connective
      // in front of the last comparison fails with the whole text read.
      const std::optional<bool> right = primary(depth);
      if (!right) return std::nullopt;
      if (connective == "and") {
        value = *value && *right;
      } else if (connective == "or") {
        value = *value || *right;
      } else {
        return std::nullopt;
      }
    }
  }

  std::size_t position() const { return pos_; }
  bool tooDeep() const { return tooDeep_; }

 private:
  std::optional<bool> primary(int depth) {
    skipSpaces();
    if (!atEnd() && text_[pos_] == '(') {
      if (depth >= kMaxExpressionNesting) {
        tooDeep_ = true;
        return std::nullopt;
      }
      ++pos_;
      const std::optional<bool> value = expression(depth + 1);
      if (!value) return std::nullopt;
      // expression() stops only at the end of the text or before ")".
      if (atEnd()) return std::nullopt;
      ++pos_;
      return value;
    }
    return comparison();
  }

  std::optional<bool> comparison() {
    const std::optional<std::string> left = quoted();
    if (!left) return std::nullopt;
    skipSpaces();
    const std::size_t operatorStart = pos_;
    const std::string_view op = run();
    enum class Op { kEqual, kNotEqual, kLess, kLessEqual, kGreater, kGreaterEqual };
    Op kind;
    if (op == "=") {
      kind = Op::kEqual;
    } else if (op == "<>") {
      kind = Op::kNotEqual;
    } else if (op == "<") {
      kind = Op::kLess;
    } else if (op == "<=") {
      kind = Op::kLessEqual;
    } else if (op == ">") {
      kind = Op::kGreater;
    } else if (op == ">=") {
      kind = Op::kGreaterEqual;
    } else {
      // Left unread, so that an operator glued to an unquoted operand counts as text left over.
      pos_ = operatorStart;
      return std::nullopt;
    }
    const std::optional<std::string> right = quoted();
    if (!right) return std::nullopt;
    // char_traits<char> orders by unsigned byte value.
    const int cmp = left->compare(*right);
    switch (kind) {
      case Op::kEqual:
        return cmp == 0;
      case Op::kNotEqual:
        return cmp != 0;
      case Op::kLess:
        return cmp < 0;
      case Op::kLessEqual:
        return cmp <= 0;
      case Op::kGreater:
        return cmp > 0;
      case Op::kGreaterEqual:
        return cmp >= 0;
    }
    return std::nullopt;
  }

  // A quoted text; nothing is read when the next token does not start with a double quote.
  std::optional<std::string> quoted() {
    skipSpaces();
    if (atEnd() || text_[pos_] != '"') return std::nullopt;
    ++pos_;
    std::string value;
    for (;;) {
      const std::size_t close = text_.find('"', pos_);
      if (close == std::string_view::npos) {
        pos_ = text_.size();
        return std::nullopt;
      }
      value.append(text_.substr(pos_, close - pos_));
      pos_ = close + 1;
      if (atEnd() || text_[pos_] != '"') return value;
      value.push_back('"');
      ++pos_;
    }
  }

  // The run of characters up to the next space or double quote.
  std::string_view run() {
    const std::size_t start = pos_;
    while (!atEnd() && text_[pos_] != ' ' && text_[pos_] != '"') ++pos_;
    return text_.substr(start, pos_ - start);
  }

  void skipSpaces() {
    while (!atEnd() && text_[pos_] == ' ') ++pos_;
  }

  bool atEnd() const { return pos_ >= text_.size(); }

  std::string_view text_;
  std::size_t pos_ = 0;
  bool tooDeep_ = false;
};

}  // namespace

std::string EvaluateExpression(std::string_view text) {
  std::string wrapped;
  wrapped.reserve(text.size() + 2);
  wrapped.push_back('(');
  wrapped.append(text);
  wrapped.push_back(')');

  ExpressionParser parser(wrapped);
  const std::optional<bool> value = parser.expression(0);
  if (parser.tooDeep()) return std::string(kExpressionError);
  // The caller's text occupies positions 1 .. size; the wrapping ")" need not be read.
  if (parser.position() < text.size() + 1) return std::string(kExpressionError);
  if (!value) return std::string();
  return std::string(*value ? kExpressionTrue : kExpressionFalse);
}

bool CheckExpressionSyntax(std::string_view text) {
  std::string quoted(text);
  for (char& c : quoted) {
    if (c == '$') c = '"';
  }
  return EvaluateExpression(quoted) != kExpressionError;
}

}  // namespace brennic

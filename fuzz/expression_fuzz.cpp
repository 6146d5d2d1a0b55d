// Expressions and condition integers on arbitrary bytes. Beyond crashes and hangs it checks:
// the answer is one of the four texts; the syntax check agrees with the evaluator on the
// text with "$" turned into quotes; a well-formed expression keeps its value inside one more
// pair of parentheses; and the integer syntax agrees with std::from_chars.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "script/expression.h"
#include "script/integer_text.h"

namespace {

std::optional<std::int32_t> modelInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  const std::string_view rest = text.substr(i);
  if (rest.starts_with("0x") || rest.starts_with("0X")) {
    base = 16;
    i += 2;
  } else if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X")) {
    base = 16;
    i += 1;
  }
  const std::string_view digits = text.substr(i);
  // from_chars takes no sign or prefix of its own here; reject them explicitly.
  if (digits.empty() || digits[0] == '-' || digits[0] == '+') return std::nullopt;
  std::uint64_t magnitude = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
  if (end != digits.data() + digits.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) return std::nullopt;
  if (negative ? magnitude > 0x80000000u : magnitude > 0x7FFFFFFFu) return std::nullopt;
  const std::int64_t value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::string result = brennic::EvaluateExpression(text);
  const bool wellFormed = result == brennic::kExpressionTrue || result == brennic::kExpressionFalse;
  if (!wellFormed && result != brennic::kExpressionError && !result.empty()) std::abort();

  std::string quoted(text);
  for (char& c : quoted) {
    if (c == '$') c = '"';
  }
  if (brennic::CheckExpressionSyntax(text) !=
      (brennic::EvaluateExpression(quoted) != brennic::kExpressionError)) {
    std::abort();
  }

  std::size_t opening = 0;
  for (char c : text) opening += c == '(';
  if (wellFormed && opening + 2 < static_cast<std::size_t>(brennic::kMaxExpressionNesting)) {
    if (brennic::EvaluateExpression("(" + std::string(text) + ")") != result) std::abort();
  }

  if (size <= 64 && brennic::parseInteger32(text) != modelInteger(text)) std::abort();
  return 0;
}

#include "script/commands/mathematics.h"

#include <limits>

#include "script/integer_text.h"

namespace brennic {
namespace {

constexpr std::int32_t kSeedModulus = 32767;

std::int32_t low32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// Counts 64 and above push every bit out; negative counts have no meaning.
std::optional<std::int64_t> shift(std::int64_t value, std::int64_t count, bool left) {
  if (count < 0) return std::nullopt;
  if (count >= 64) return 0;
  const auto bits = static_cast<std::uint64_t>(value);
  return static_cast<std::int64_t>(left ? bits << count : bits >> count);
}

}  // namespace

std::optional<std::string> computeMathematics(std::string_view operandA, std::string_view operandB,
                                              std::string_view operationCode,
                                              RandomGeneratorState& generator) {
  const auto code = parseInteger32(operationCode);
  if (!code) return std::nullopt;
  const auto operation = static_cast<MathOperation>(*code);

  if (operation == MathOperation::kCharacterCode) {
    if (operandA.empty()) return std::nullopt;
    return std::to_string(static_cast<unsigned char>(operandA.front()));
  }

  const auto a = parseInteger64(operandA);
  if (!a) return std::nullopt;
  const auto ua = static_cast<std::uint64_t>(*a);
  std::optional<std::int64_t> result;

  switch (operation) {
    case MathOperation::kComplement:
      result = static_cast<std::int64_t>(~ua);
      break;
    case MathOperation::kCharacter:
      return std::string(1, static_cast<char>(ua & 0xFF));
    case MathOperation::kSetSeed:
      generator.seed = low32(*a);
      result = generator.seed;
      break;
    case MathOperation::kNextRandom: {
      // 32-bit wrapping arithmetic: the product may leave the 32-bit range.
      const auto x = static_cast<std::int32_t>(static_cast<std::uint32_t>(generator.multiplier) *
                                                   static_cast<std::uint32_t>(generator.seed) +
                                               static_cast<std::uint32_t>(generator.increment));
      generator.seed = x % kSeedModulus;
      if (*a == 0) return std::nullopt;
      result = static_cast<std::int64_t>(x) % *a;
      break;
    }
    default: {
      const auto b = parseInteger64(operandB);
      if (!b) return std::nullopt;
      const auto ub = static_cast<std::uint64_t>(*b);
      const bool overflowingDivision = *b == -1 && *a == std::numeric_limits<std::int64_t>::min();
      switch (operation) {
        case MathOperation::kAdd:
          result = static_cast<std::int64_t>(ua + ub);
          break;
        case MathOperation::kSubtract:
          result = static_cast<std::int64_t>(ua - ub);
          break;
        case MathOperation::kMultiply:
          result = static_cast<std::int64_t>(ua * ub);
          break;
        case MathOperation::kDivide:
          if (*b == 0 || overflowingDivision) return std::nullopt;
          result = *a / *b;
          break;
        case MathOperation::kRemainder:
          if (*b == 0 || overflowingDivision) return std::nullopt;
          result = *a % *b;
          break;
        case MathOperation::kAnd:
          result = static_cast<std::int64_t>(ua & ub);
          break;
        case MathOperation::kOr:
          result = static_cast<std::int64_t>(ua | ub);
          break;
        case MathOperation::kXor:
          result = static_cast<std::int64_t>(ua ^ ub);
          break;
        case MathOperation::kShiftLeft:
        case MathOperation::kShiftRight:
          result = shift(*a, *b, operation == MathOperation::kShiftLeft);
          break;
        case MathOperation::kSetGenerator:
          generator.multiplier = low32(*a);
          generator.increment = low32(*b);
          result = static_cast<std::int64_t>(ua + ub);
          break;
        default:
          return std::nullopt;  // codes outside 0 to 15
      }
    }
  }
  if (!result) return std::nullopt;
  return std::to_string(*result);
}

}  // namespace brennic

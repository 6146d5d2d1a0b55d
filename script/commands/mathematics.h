#pragma once
// The arithmetic of the Mathematics command: signed 64-bit integers, shifts,
// character codes and a small linear congruential generator whose state lives
// for the whole run.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brennic {

// Per-run state (`context.run().state<RandomGeneratorState>()`), all zero
// when the run starts.
struct RandomGeneratorState {
  std::int32_t multiplier = 0;
  std::int32_t increment = 0;
  std::int32_t seed = 0;
};

// Operation codes, as the script writes them.
enum class MathOperation : std::int32_t {
  kAdd = 0,
  kSubtract = 1,
  kMultiply = 2,
  kDivide = 3,
  kRemainder = 4,
  kAnd = 5,
  kOr = 6,
  kXor = 7,
  kShiftLeft = 8,
  kShiftRight = 9,
  kComplement = 10,
  kCharacterCode = 11,
  kCharacter = 12,
  kSetGenerator = 13,
  kSetSeed = 14,
  kNextRandom = 15,
};

// Computes one Mathematics line from its expanded operands and its raw
// operation code. Operands are parsed only by the operations that use them.
// Gives nothing for every failure: an operand or code that is not an integer,
// an unknown code, a division by zero or one that overflows, a negative shift
// count, code 11 on an empty text.
std::optional<std::string> computeMathematics(std::string_view operandA, std::string_view operandB,
                                              std::string_view operationCode,
                                              RandomGeneratorState& generator);

}  // namespace brennic

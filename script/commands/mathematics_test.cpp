#include "script/commands/mathematics.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

TEST(MathematicsTest, OperationTable) {
  struct Case {
    const char* a;
    const char* b;
    const char* code;
    std::optional<std::string> expected;
  };
  const std::optional<std::string> empty;
  const Case cases[] = {
      {"7", "2", "0", "9"},
      {"7", "2", "1", "5"},
      {"7", "-2", "2", "-14"},
      {"7", "2", "3", "3"},
      {"-7", "2", "3", "-3"},
      {"-7", "2", "4", "-1"},
      {"7", "0", "3", empty},
      {"7", "0", "4", empty},
      {"-9223372036854775808", "-1", "3", empty},
      {"12", "10", "5", "8"},
      {"12", "10", "6", "14"},
      {"12", "10", "7", "6"},
      {"1", "63", "8", "-9223372036854775808"},
      {"1", "64", "8", "0"},
      {"-1", "127", "8", "0"},
      {"-1", "1", "9", "9223372036854775807"},
      {"-1", "64", "9", "0"},
      {"1", "-1", "8", empty},
      {"0", "x", "10", "-1"},
      {"Abc", "", "11", "65"},
      {"\xE9", "", "11", "233"},
      {"", "", "11", empty},
      {"65", "", "12", "A"},
      {"321", "", "12", "A"},
      {"$10", "0x10", "0", "32"},
      // 64-bit wrapping.
      {"9223372036854775807", "1", "0", "-9223372036854775808"},
      {"4294967296", "4294967296", "2", "0"},
      // Failures: operands, codes.
      {"seven", "2", "0", empty},
      {"7", "two", "0", empty},
      {"7", "2", "16", empty},
      {"7", "2", "-1", empty},
      {"7", "2", "add", empty},
  };
  for (const Case& c : cases) {
    RandomGeneratorState generator;
    EXPECT_EQ(computeMathematics(c.a, c.b, c.code, generator), c.expected)
        << c.a << " " << c.code << " " << c.b;
  }
}

TEST(MathematicsTest, RandomGeneratorSequence) {
  RandomGeneratorState generator;
  EXPECT_EQ(computeMathematics("3", "1", "13", generator), "4");
  EXPECT_EQ(computeMathematics("5", "", "14", generator), "5");
  EXPECT_EQ(computeMathematics("10", "", "15", generator), "6");  // x = 16
  EXPECT_EQ(generator.seed, 16);
  EXPECT_EQ(computeMathematics("100", "", "15", generator), "49");  // x = 49
  EXPECT_EQ(generator.seed, 49);
  // Modulus by zero fails, but the seed has already moved on.
  EXPECT_EQ(computeMathematics("0", "", "15", generator), std::nullopt);
  EXPECT_EQ(generator.seed, 148);
}

TEST(MathematicsTest, RandomGeneratorWrapsIn32Bits) {
  RandomGeneratorState generator;
  // Only the low 32 bits of the operands are kept.
  EXPECT_EQ(computeMathematics("4294967297", "0", "13", generator), "4294967297");
  EXPECT_EQ(generator.multiplier, 1);
  computeMathematics("1103515245", "12345", "13", generator);
  computeMathematics("123456", "", "14", generator);
  // 1103515245 * 123456 + 12345 wraps to -784530055 in 32 bits.
  EXPECT_EQ(computeMathematics("1000", "", "15", generator), "-55");
  EXPECT_EQ(generator.seed, -784530055 % 32767);
  // The new seed is the low 32 bits of A, read as signed.
  EXPECT_EQ(computeMathematics("4294967295", "", "14", generator), "-1");
}

}  // namespace
}  // namespace brennic

#include "script/integer_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>

#include "script/handler_context.h"

namespace brennic {
namespace {

TEST(IntegerText, ThirtyTwoBitSyntaxOfConditionsAndCommands) {
  constexpr std::int32_t kMax = 2147483647;
  constexpr std::int32_t kMin = -kMax - 1;
  const struct {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"0", 0},
      {"007", 7},
      {"  42", 42},
      {"+5", 5},
      {"-5", -5},
      {"$1F", 31},
      {"x1f", 31},
      {"X10", 16},
      {"0x10", 16},
      {"0X10", 16},
      {"-$10", -16},
      {"000000000000000000001", 1},
      {"2147483647", kMax},
      {"-2147483648", kMin},
      {"$7FFFFFFF", kMax},
      {"-$80000000", kMin},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$80000000", std::nullopt},
      {"$FFFFFFFF", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"12 ", std::nullopt},
      {"1 2", std::nullopt},
      {"\t1", std::nullopt},
      {"- 1", std::nullopt},
      {"+-1", std::nullopt},
      {"1e3", std::nullopt},
      {"$1G", std::nullopt},
      {"0x-1", std::nullopt},
      {"9x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseInteger32(c.text), c.value) << c.text;
}

TEST(IntegerText, SixtyFourAndThirtyTwoBitRanges) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value64;
    std::optional<std::int32_t> value32;
  };
  const Case cases[] = {
      {"42", 42, 42},
      {"  -7", -7, -7},
      {"+007", 7, 7},
      {"$ff", 255, 255},
      {"0x10", 16, 16},
      {"x1F", 31, 31},
      {"-$10", -16, -16},
      // Hexadecimal digits are a value, not a bit pattern.
      {"$FFFFFFFF", 0xFFFFFFFFLL, std::nullopt},
      {"$80000000", 0x80000000LL, std::nullopt},
      {"-$80000000", -0x80000000LL, INT32_MIN},
      {"$7FFFFFFFFFFFFFFF", INT64_MAX, std::nullopt},
      {"-$8000000000000000", INT64_MIN, std::nullopt},
      {"$8000000000000000", std::nullopt, std::nullopt},
      {"$FFFFFFFFFFFFFFFF", std::nullopt, std::nullopt},
      {"2147483648", 2147483648LL, std::nullopt},
      {"-2147483648", -2147483648LL, INT32_MIN},
      {"9223372036854775807", INT64_MAX, std::nullopt},
      {"-9223372036854775808", INT64_MIN, std::nullopt},
      {"9223372036854775808", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {" ", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
      {"$", std::nullopt, std::nullopt},
      {"12 ", std::nullopt, std::nullopt},
      {"1.5", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseInteger64(c.text), c.value64) << c.text;
    EXPECT_EQ(parseInteger32(c.text), c.value32) << c.text;
  }
}

TEST(IntegerText, RequiredIntegerIsARuntimeErrorOtherwise) {
  EXPECT_EQ(requireInteger32(" -12"), -12);
  try {
    (void)requireInteger32("12 ");
    FAIL() << "no error";
  } catch (const ScriptRuntimeError& error) {
    EXPECT_STREQ(error.what(), "'12 ' is not a valid integer value");
  }
}

}  // namespace
}  // namespace brennic

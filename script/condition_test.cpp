#include "script/condition.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "script/script_builder.h"
#include "script/variable_store.h"

namespace brennic {
namespace {

TEST(ConditionCompare, OperatorsOnTextsAndIntegers) {
  const struct {
    const char* left;
    const char* op;
    const char* right;
    bool match;
  } cases[] = {
      // "0": equal, case significant; integers by value.
      {"abc", "0", "abc", true},
      {"abc", "0", "ABC", false},
      {"007", "0", "7", true},
      {"$10", "0", "16", true},
      {"7 ", "0", "7", false},
      // "1": occurs in, case significant; integers compare equal, not as substrings.
      {"Hello World", "1", "lo W", true},
      {"Hello", "1", "hello", false},
      {"abc", "1", "", false},
      {"15", "1", "5", false},
      {"5", "1", "05", true},
      // "2": greater, byte order for texts.
      {"b", "2", "abc", true},
      {"abc", "2", "b", false},
      {"10", "2", "9", true},
      {"10", "2", "9x", false},
      {"-1", "2", "-2", true},
      {"\xE9", "2", "z", true},
      {"a", "2", "a", false},
      // "3": occurs in, case ignored.
      {"Hello", "3", "ELL", true},
      {"Hello", "3", "", false},
      {"Hello", "3", "xyz", false},
      {"0x10", "3", "16", true},
      // "4": equal, A to Z case ignored only.
      {"abc", "4", "ABC", true},
      {"abc", "4", "ABCD", false},
      {"\xE9", "4", "\xC9", false},
      {"10", "4", "$A", true},
      // Unknown codes never match; "5" is not a comparison.
      {"a", "6", "a", false},
      {"a", "", "a", false},
      {"a", "00", "a", false},
      {"a", "5", "a", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompareConditionValues(c.left, c.op, c.right), c.match)
        << c.left << " " << c.op << " " << c.right;
  }
}

class ConditionLineTest : public ::testing::Test {
 protected:
  ConditionLineTest() {
    store_.SetValue("TARGETDIR", "C:\\App");
    store_.SetValue("VERSION", "007");
    store_.SetValue("INNER", "7");
    store_.SetValue("OUTER", "$INNER$");
    store_.SetValue("EMPTY", "");
  }

  bool evaluate(std::vector<std::string> parameters, const ConditionTranslator& translate = {}) {
    const CompiledScript script = buildScript({{"If", std::move(parameters)}});
    return EvaluateCondition(script, 0, store_, translate);
  }

  TVariableManager store_;
};

TEST_F(ConditionLineTest, ReadsOperandsAndExpandsBothSides) {
  EXPECT_TRUE(evaluate({"VERSION", "0", "7", "FALSE"}));
  EXPECT_TRUE(evaluate({"$VERSION$", "0", "7", ""}));
  EXPECT_TRUE(evaluate({"version", "0", "$INNER$", ""}));
  // References inside the variable's value are expanded too.
  EXPECT_TRUE(evaluate({"OUTER", "0", "7", ""}));
  EXPECT_FALSE(evaluate({"OUTER", "0", "$OUTER$x", ""}));
  // An undefined variable reads as empty.
  EXPECT_TRUE(evaluate({"NEVER", "0", "", ""}));
  EXPECT_FALSE(evaluate({"NEVER", "0", "x", ""}));
}

TEST_F(ConditionLineTest, NegateFlag) {
  EXPECT_FALSE(evaluate({"VERSION", "0", "7", "TRUE"}));
  EXPECT_FALSE(evaluate({"VERSION", "0", "7", "-1"}));
  EXPECT_TRUE(evaluate({"VERSION", "0", "7", "1"}));
  // An empty value never occurs, so the negated test matches.
  EXPECT_FALSE(evaluate({"TARGETDIR", "1", "", ""}));
  EXPECT_TRUE(evaluate({"TARGETDIR", "1", "", "true"}));
  EXPECT_TRUE(evaluate({"TARGETDIR", "9", "x", "TRUE"}));
}

TEST_F(ConditionLineTest, DefinedTakesTheNameAsWritten) {
  EXPECT_TRUE(evaluate({"TARGETDIR", "5", "", ""}));
  EXPECT_TRUE(evaluate({"targetdir", "5", "", ""}));
  EXPECT_TRUE(evaluate({"EMPTY", "5", "", ""}));
  EXPECT_FALSE(evaluate({"$TARGETDIR$", "5", "", ""}));
  EXPECT_FALSE(evaluate({"NEVER", "5", "", ""}));
  EXPECT_TRUE(evaluate({"NEVER", "5", "", "TRUE"}));
}

TEST_F(ConditionLineTest, MalformedLinesDoNotMatch) {
  // No parameter block at all.
  const CompiledScript bare = buildScript({{"If", {}}});
  EXPECT_FALSE(EvaluateCondition(bare, 0, store_));
  // A block cut short at the end of the parameter list: parameters 3 and 4 lie past it.
  const CompiledScript cut = buildScript({{"If", {"EMPTY", "0"}}});
  EXPECT_TRUE(EvaluateCondition(cut, 0, store_));
  const CompiledScript cutDefined = buildScript({{"If", {"NEVER"}}});
  EXPECT_FALSE(EvaluateCondition(cutDefined, 0, store_));
}

TEST_F(ConditionLineTest, TranslatesVariableAndValueRaw) {
  std::vector<std::string> calls;
  const ConditionTranslator translate = [&calls](std::string_view text, int slot) {
    calls.push_back(std::to_string(slot) + ":" + std::string(text));
    if (text == "ZIEL") return std::string("TARGETDIR");
    if (text == "$ZIELWERT$") return std::string("C:\\App");
    return std::string(text);
  };
  EXPECT_TRUE(evaluate({"ZIEL", "0", "$ZIELWERT$", ""}, translate));
  EXPECT_EQ(calls, (std::vector<std::string>{"1:ZIEL", "2:$ZIELWERT$"}));
}

}  // namespace
}  // namespace brennic

#include "script/expression.h"

#include <gtest/gtest.h>

#include <string>

namespace brennic {
namespace {

TEST(Expression, Results) {
  const struct {
    const char* text;
    const char* result;
  } cases[] = {
      // Every operator; texts compare byte by byte with case significant.
      {R"("a" = "a")", "TRUE"},
      {R"("a"="a")", "TRUE"},
      {R"("A" = "a")", "FALSE"},
      {R"("a" <> "b")", "TRUE"},
      {R"("a" <> "a")", "FALSE"},
      {R"("10" < "9")", "TRUE"},
      {R"("a" < "a")", "FALSE"},
      {R"("a" <= "a")", "TRUE"},
      {R"("b" <= "a")", "FALSE"},
      {R"("b" > "a")", "TRUE"},
      {R"("" > "")", "FALSE"},
      {R"("a" >= "b")", "FALSE"},
      {R"("ab" >= "a")", "TRUE"},
      {"\"\xE9\" > \"z\"", "TRUE"},
      // Connectives, strictly left to right.
      {R"("a"="a" and "a"="b" or "b"="b")", "TRUE"},
      {R"("a"="a" or "a"="b" and "b"="c")", "FALSE"},
      {R"("a"="a" or ("a"="b" and "b"="c"))", "TRUE"},
      {R"(  ( ( "x" = "x" ) )  )", "TRUE"},
      {R"(("a"="b") or ("c"="c"))", "TRUE"},
      // A doubled quote stands for one quote character.
      {R"("""" = """")", "TRUE"},
      {R"("a""b" = "a""b")", "TRUE"},
      {R"("a""b" = "ab")", "FALSE"},
      {R"("a b" = "a b")", "TRUE"},
      // Text left over.
      {R"("a" = b)", "ERROR"},
      {R"("a"=b)", "ERROR"},
      {R"("a" == "a")", "ERROR"},
      {R"("a" = "a")))", "ERROR"},
      {R"("a"="a" AND "b"="b" and "c"="c")", "ERROR"},
      {R"("a"="a" and("b"="b"))", "ERROR"},
      {"\"a\"\t=\t\"a\"", "ERROR"},
      {R"(a = "a")", "ERROR"},
      {"()", "ERROR"},
      // The parse fails only after the whole text was read.
      {"", ""},
      {"   ", ""},
      {R"("a"="a" AND "b"="b")", ""},
      {R"("a"="a" "b"="b")", ""},
      {R"("a" = "b)", ""},
      {R"(("a" = "a")", ""},
      {R"("a"="a" and)", ""},
      // Only the wrapping parenthesis may stay unread: one stray ")" closes it.
      {R"("a" = "a"))", "TRUE"},
      {R"("a" = "a") or ("b" = "c")", "TRUE"},
  };
  for (const auto& c : cases) EXPECT_EQ(EvaluateExpression(c.text), c.result) << c.text;
}

TEST(Expression, DeepNestingIsAnErrorNotACrash) {
  auto nested = [](int depth) {
    return std::string(static_cast<std::size_t>(depth), '(') + R"("a"="a")" +
           std::string(static_cast<std::size_t>(depth), ')');
  };
  EXPECT_EQ(EvaluateExpression(nested(kMaxExpressionNesting - 1)), "TRUE");
  EXPECT_EQ(EvaluateExpression(nested(kMaxExpressionNesting)), "ERROR");
  EXPECT_EQ(EvaluateExpression(nested(1000000)), "ERROR");
  EXPECT_EQ(EvaluateExpression(std::string(1000000, '(')), "ERROR");
}

TEST(Expression, LongChainsAreEvaluated) {
  std::string text = R"("a"="a")";
  for (int i = 0; i < 100000; ++i) text += R"( and "b"<"c")";
  EXPECT_EQ(EvaluateExpression(text), "TRUE");
  text += R"( and "c"<"b")";
  EXPECT_EQ(EvaluateExpression(text), "FALSE");
}

TEST(Expression, SyntaxCheckTreatsReferencesAsQuotedTexts) {
  const struct {
    const char* raw;
    bool passes;
  } cases[] = {
      {R"($A$ = "x")", true},
      {R"($A$ = $B$ and ($C$ <> "1" or $D$ >= "2"))", true},
      {"$A$ = word", false},
      {R"("a" == "b")", false},
      // An empty result is not an error.
      {"", true},
      {R"($A$ = "x" AND $B$ = "y")", true},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckExpressionSyntax(c.raw), c.passes) << c.raw;
}

}  // namespace
}  // namespace brennic

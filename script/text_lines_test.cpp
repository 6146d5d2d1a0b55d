#include "script/text_lines.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace brennic {
namespace {

TEST(TextLines, SplitsAtLineFeedsAndDropsTheCarriageReturn) {
  using Lines = std::vector<std::string_view>;
  EXPECT_EQ(splitLines("a\r\nb\nc"), (Lines{"a", "b", "c"}));
  EXPECT_EQ(splitLines("a\r\n\r\nb\r\n"), (Lines{"a", "", "b"}));
  EXPECT_EQ(splitLines("a\rb\n"), (Lines{"a\rb"}));
  EXPECT_EQ(splitLines(""), Lines{});
  EXPECT_EQ(splitLines("\n"), (Lines{""}));
}

}  // namespace
}  // namespace brennic

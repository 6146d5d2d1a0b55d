#include "script/comma_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brennic {
namespace {

using List = std::vector<std::string>;

TEST(CommaText, WritesQuotingOnlyWhatNeedsIt) {
  const struct {
    List entries;
    std::string text;
  } cases[] = {
      {{}, ""},
      {{""}, "\"\""},
      {{"", ""}, ","},
      {{"a", "", "b"}, "a,,b"},
      {{"A", "x y", "B", ""}, "A,\"x y\",B,"},
      {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
      {{"a,b"}, "\"a,b\""},
      {{"tab\there", "C:\\Program Files\\App"}, "\"tab\there\",\"C:\\Program Files\\App\""},
      {{"\x7F\xE9!"}, "\x7F\xE9!"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(writeCommaText(c.entries), c.text);
    EXPECT_EQ(readCommaText(c.text), c.entries) << c.text;
  }
}

TEST(CommaText, ReadsLooseInput) {
  const struct {
    const char* text;
    List entries;
  } cases[] = {
      {"  \r\n ", {}},
      {" a , b ", {"a", "b"}},
      {"a b\tc", {"a", "b", "c"}},
      {"a,", {"a", ""}},
      {"a, \r\n", {"a", ""}},
      {",a", {"", "a"}},
      {"\"x\"y", {"x", "y"}},
      {"\"unterminated, rest", {"unterminated, rest"}},
      {"\"ends with doubled\"\"", {"ends with doubled\""}},
      {"\"\"", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(readCommaText(c.text), c.entries) << c.text;
}

TEST(CommaText, NulBytesRoundTrip) {
  const List entries{std::string("a\0b", 3), std::string("\0", 1), std::string("q \0", 3)};
  EXPECT_EQ(readCommaText(writeCommaText(entries)), entries);
}

}  // namespace
}  // namespace brennic

#include "archive/path_safety.h"

#include <gtest/gtest.h>

namespace brennic::archive {
namespace {

TEST(PathSafetyTest, KeepsNamesInsideTheDestination) {
  struct Case {
    std::u16string name;
    std::vector<std::u16string> expected;  // empty: refused
  };
  const Case cases[] = {
      {u"a.txt", {u"a.txt"}},
      {u"dir/sub\\file.bin", {u"dir", u"sub", u"file.bin"}},
      {u"./dir//x", {u"dir", u"x"}},
      {u"..a/b..", {u"..a", u"b.."}},
      {u"../x", {}},
      {u"dir/../../x", {}},
      {u"dir\\..\\x", {}},
      {u"dir/.../x", {}},
      {u"dir/. ./x", {}},
      {u"/etc/passwd", {}},
      {u"\\\\server\\share\\x", {}},
      {u"C:\\Windows\\x", {}},
      {u"C:x", {}},
      {u"file.txt:stream", {}},
      {u"bad\x01name", {}},
      {u"", {}},
      {u"./", {}},
  };
  for (const Case& c : cases) {
    const auto result = safePathComponents(c.name);
    if (c.expected.empty()) {
      EXPECT_FALSE(result.has_value()) << std::string(c.name.begin(), c.name.end());
    } else {
      ASSERT_TRUE(result.has_value()) << std::string(c.name.begin(), c.name.end());
      EXPECT_EQ(*result, c.expected);
    }
  }
}

}  // namespace
}  // namespace brennic::archive

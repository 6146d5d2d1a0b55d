#include "system/version_text.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

TEST(VersionTextTest, Parsing) {
  struct Case {
    const char* text;
    std::optional<VersionNumbers> expected;
  };
  const Case cases[] = {
      {"1.2.3.4", VersionNumbers{1, 2, 3, 4}},
      {"2.0", VersionNumbers{2, 0, 0, 0}},
      {"7", VersionNumbers{7, 0, 0, 0}},
      {"", VersionNumbers{0, 0, 0, 0}},
      {"1.2.3.x", VersionNumbers{1, 2, 3, 0}},
      {"1.2.beta", VersionNumbers{1, 2, 0, 0}},
      {"1.2.3.4.5", VersionNumbers{1, 2, 3, 4}},
      {"1.2.3.4.x.y", VersionNumbers{1, 2, 3, 4}},
      {"10.0.70000", VersionNumbers{10, 0, 70000, 0}},
      {"1..3", std::nullopt},
      {"1.b.3", std::nullopt},
      {"-1.0", std::nullopt},
      {"1.2.", VersionNumbers{1, 2, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseVersionText(c.text), c.expected) << c.text;
}

TEST(VersionTextTest, NewerComparesPartsInOrder) {
  EXPECT_TRUE(isNewerVersion({1, 2, 3, 10}, {1, 2, 3, 9}));
  EXPECT_FALSE(isNewerVersion({1, 2, 3, 9}, {1, 2, 3, 10}));
  EXPECT_FALSE(isNewerVersion({1, 2, 3, 4}, {1, 2, 3, 4}));
  EXPECT_TRUE(isNewerVersion({2, 0, 0, 0}, {1, 65535, 65535, 65535}));
  EXPECT_EQ(formatVersion({1, 0, 65535, 7}), "1.0.65535.7");
}

}  // namespace
}  // namespace brennic

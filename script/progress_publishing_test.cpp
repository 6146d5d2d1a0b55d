#include "script/progress_publishing.h"

#include <gtest/gtest.h>

#include <string>

#include "script/variable_manager.h"

namespace brennic {
namespace {

struct Published {
  std::string text, minimum, maximum, position;
};

Published publishedIn(const TVariableManager& store) {
  return {GetVariable(store, "ZETH_thProgressText"), GetVariable(store, "ZETH_thMin"),
          GetVariable(store, "ZETH_thMax"), GetVariable(store, "ZETH_thProgress")};
}

TEST(PublishProgress, MarkersKeepWhatTheyName) {
  struct Case {
    const char* text;
    std::int64_t position;
    Published expected;
  };
  // The store starts as a worker left it: "old", 1..9, at 5.
  const Case cases[] = {
      {"Copying", 40, {"Copying", "0", "5000000000", "40"}},
      {"Searching", -1, {"Searching", "1", "9", "5"}},
      {"$IGNORE$", 70, {"old", "0", "5000000000", "70"}},
      {"$IGNORE$", -1, {"old", "1", "9", "5"}},
      {"$ZETH$", 12, {"old", "1", "9", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.position));
    TVariableManager store;
    SetVariable(store, "ZETH_thProgressText", "old", "Test");
    SetVariable(store, "ZETH_thMin", "1", "Test");
    SetVariable(store, "ZETH_thMax", "9", "Test");
    SetVariable(store, "ZETH_thProgress", "5", "Test");
    PublishProgress(store, c.text, 0, 5000000000LL, c.position);
    const Published got = publishedIn(store);
    EXPECT_EQ(got.text, c.expected.text);
    EXPECT_EQ(got.minimum, c.expected.minimum);
    EXPECT_EQ(got.maximum, c.expected.maximum);
    EXPECT_EQ(got.position, c.expected.position);
  }
}

TEST(PublishProgress, RepublishingUnreadableValuesWritesZeros) {
  TVariableManager store;
  SetVariable(store, "ZETH_thProgress", "half", "Test");
  PublishProgress(store, "$ZETH$", 0, 100, 50);
  EXPECT_EQ(GetVariable(store, "ZETH_thProgress"), "0");
  EXPECT_EQ(GetVariable(store, "ZETH_thMax"), "0");
}

}  // namespace
}  // namespace brennic

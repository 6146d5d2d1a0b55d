#include "installer/installer_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brennic {
namespace {

TEST(InstallerProgressTest, ParsesUpToFourFields) {
  using Fields = std::array<std::int64_t, 4>;
  EXPECT_EQ(parseProgressFields("1: 0 2: 150 3: 0 4: 1"), (Fields{0, 150, 0, 1}));
  EXPECT_EQ(parseProgressFields("1: 2 2: -25"), (Fields{2, -25, 0, 0}));
  EXPECT_EQ(parseProgressFields("1: 3 2: 9000000000 "), (Fields{3, 9000000000, 0, 0}));
  EXPECT_EQ(parseProgressFields("1: 2 3: 5"), (Fields{2, 0, 0, 0}));  // field 2 missing: stop
  EXPECT_EQ(parseProgressFields("1:2"), (Fields{0, 0, 0, 0}));
  EXPECT_EQ(parseProgressFields(""), (Fields{0, 0, 0, 0}));
  EXPECT_EQ(parseProgressFields("1: 0 2: x"), (Fields{0, 0, 0, 0}));
}

struct Step {
  enum Kind { kProgress, kActionStart, kActionData } kind;
  std::string text;
  std::int64_t maximum;
  std::int64_t position;
  std::int32_t step;
  int direction;
  std::string shown;
};

TEST(InstallerProgressTest, MessagesMoveTheAccumulator) {
  const std::vector<Step> steps = {
      {Step::kActionStart, "Action 12:00:00: InstallFiles. Copying new files", 0, -1, 0, 1,
       "Copying new files"},
      {Step::kProgress, "1: 0 2: 150 3: 0", 150, 0, 0, 1, "Copying new files"},
      {Step::kProgress, "1: 2 2: 20", 150, 20, 0, 1, ""},
      {Step::kProgress, "1: 1 2: 5 3: 1", 150, 20, 5, 1, ""},
      {Step::kActionData, "file.txt", 150, 25, 5, 1, "file.txt"},
      {Step::kProgress, "1: 1 2: 5 3: 0", 150, 25, 0, 1, ""},
      {Step::kActionData, "other.txt", 150, 25, 0, 1, "other.txt"},
      {Step::kProgress, "1: 3 2: -50", 200, 25, 0, 1, ""},
      {Step::kProgress, "1: 0 2: -200 3: 1", 200, 0, 0, -1, ""},
      {Step::kProgress, "1: 2 2: 30", 200, -30, 0, -1, ""},
      {Step::kProgress, "1: 0 2: 0 3: 0", 200, 0, 0, 1, ""},  // field 2 of 0 keeps the maximum
      {Step::kProgress, "1: 3 2: 4000000000", 4000000200, 0, 0, 1, ""},
      {Step::kActionStart, "No dot here", 4000000200, 0, 0, 1, "No dot here"},
      {Step::kActionStart, "Ends with a dot.", 4000000200, 0, 0, 1, ""},
  };
  InstallerProgress progress;
  progress.reset();
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::kProgress:
        progress.progressMessage(step.text);
        break;
      case Step::kActionStart:
        progress.actionStart(step.text);
        break;
      case Step::kActionData:
        progress.actionData(step.text);
        break;
    }
    EXPECT_EQ(progress.maximum(), step.maximum) << step.text;
    EXPECT_EQ(progress.position(), step.position) << step.text;
    EXPECT_EQ(progress.step(), step.step) << step.text;
    EXPECT_EQ(progress.direction(), step.direction) << step.text;
    EXPECT_EQ(progress.minimum(), 0) << step.text;
    if (step.kind != Step::kProgress) {
      EXPECT_EQ(progress.text(), step.shown) << step.text;
    }
  }
}

}  // namespace
}  // namespace brennic

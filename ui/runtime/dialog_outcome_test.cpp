#include "ui/runtime/dialog_outcome.h"

#include <gtest/gtest.h>

#include "ui/runtime/progress_values.h"

namespace brennic::ui {
namespace {

TEST(DialogOutcomeTest, ResultTexts) {
  const std::pair<DialogResult, std::string> cases[] = {
      {DialogResult::kNext, "NEXT"},
      {DialogResult::kBack, "BACK"},
      {DialogResult::kCancel, "CANCEL"},
      {DialogResult::kNotModal, "NOTMODAL"},
      {DialogResult::kNamedButton, "BTNREPAIR"},
      {DialogResult::kInstallerFinished, ""},
  };
  for (const auto& [result, text] : cases) {
    EXPECT_EQ(DialogResultText(result, "btnRepair"), text) << static_cast<int>(result);
  }
}

TEST(DialogOutcomeTest, ChosenTargetFolderKeepsTheTailThatDoesNotExistYet) {
  struct Case {
    std::string target, tail, chosen, expected;
  };
  const Case cases[] = {
      // Another drive keeps the product's sub-folders.
      {"C:\\A\\B\\C\\", "B\\C\\", "D:\\X", "D:\\X\\B\\C\\"},
      {"C:\\A\\B\\C\\", "B\\C\\", "D:\\X\\", "D:\\X\\B\\C\\"},
      // A target inside the chosen folder stays, letter case aside.
      {"C:\\A\\B\\C\\", "B\\C\\", "c:\\a", "C:\\A\\B\\C\\"},
      // Without a target the choice itself.
      {"", "", "D:\\X", "D:\\X"},
      {"C:\\A\\", "", "D:\\X", "D:\\X\\"},
      {"C:\\A\\B\\", "B\\", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChosenTargetFolder(c.target, c.tail, c.chosen), c.expected)
        << c.target << " + " << c.chosen;
  }
}

TEST(ProgressValuesTest, LargeMaximaAreScaledBy1024) {
  EXPECT_EQ(ScaledProgress(0, 100, 50), (ProgressValues{0, 100, 50}));
  EXPECT_EQ(ScaledProgress(0, 2147483647, 1024), (ProgressValues{0, 2147483647, 1024}));
  EXPECT_EQ(ScaledProgress(0, 2147483648, 1024), (ProgressValues{0, 2097152, 1}));
  // Five billion bytes fit a 32-bit bar once scaled.
  EXPECT_EQ(ScaledProgress(2048, 5000000000, 2500000000), (ProgressValues{2, 4882812, 2441406}));
}

}  // namespace
}  // namespace brennic::ui

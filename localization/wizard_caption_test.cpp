#include "localization/wizard_caption.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace brennic {
namespace {

TEST(WizardCaptionTest, FollowsTitleAndLogoFlag) {
  const std::tuple<std::string, bool, std::string> cases[] = {
      {"Norla", false, "Norla - Brennic Wizard"},
      {"", false, "Brennic Wizard"},
      {"Norla", true, "Norla"},
      {"", true, ""},
  };
  for (const auto& [title, logo, caption] : cases) {
    EXPECT_EQ(WizardCaption(title, logo), caption) << title << " " << logo;
  }
  EXPECT_EQ(WizardCaptionSuffix(), " - Brennic Wizard");
}

TEST(WizardCaptionTest, ProcessCaptionUsesTheLastRefresh) {
  SetCaptionState("Norla", false);
  EXPECT_EQ(WizardCaption(), "Norla - Brennic Wizard");
  EXPECT_FALSE(LogoFlag());
  SetCaptionState("", true);
  EXPECT_EQ(WizardCaption(), "");
  EXPECT_TRUE(LogoFlag());
  SetCaptionState("", false);
}

}  // namespace
}  // namespace brennic

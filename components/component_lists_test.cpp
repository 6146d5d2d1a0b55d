#include "components/component_lists.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

const std::vector<std::string> kScriptSizes = {"ZETH-PREDEF-COMPONENT", "1000", "Main", "500"};

class ComponentListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lists.clear(kScriptSizes);
    lists.definePredefined();
  }
  ComponentLists lists;
};

TEST_F(ComponentListsTest, DefineKeepsTheStateOfAnExistingComponent) {
  lists.define("Main", true, "first");
  lists.define("main", false, "second");
  EXPECT_TRUE(lists.isSelected("MAIN"));
  EXPECT_EQ(lists.description("Main"), "second");
  lists.define("Main", true, "");
  lists.setState("Main", false);
  EXPECT_FALSE(lists.isSelected("Main"));
  lists.define("Main", true, "");
  EXPECT_FALSE(lists.isSelected("Main"));
  EXPECT_EQ(lists.count(), 2u);
}

TEST_F(ComponentListsTest, DeletedComponentsReadUnselectedUntilDefinedAgain) {
  lists.define("Main", true, "");
  lists.markDeleted("MAIN");
  lists.markDeleted("Missing");
  EXPECT_TRUE(lists.isDeleted("main"));
  EXPECT_FALSE(lists.isSelected("Main"));
  EXPECT_FALSE(lists.exists("Missing"));
  EXPECT_EQ(lists.saved().deleted, std::vector<std::string>{"MAIN"});

  lists.define("Main", false, "");
  EXPECT_FALSE(lists.isDeleted("Main"));
  EXPECT_TRUE(lists.isSelected("Main"));  // its old state
}

TEST_F(ComponentListsTest, SizesComeFromTheScriptSectionAndTheCommands) {
  lists.define("Main", true, "");
  lists.define("Docs", false, "");
  EXPECT_EQ(lists.sizeOf("main"), 500);
  EXPECT_EQ(lists.sizeOf("Docs"), 0);
  EXPECT_EQ(lists.sizeOf("Never defined"), 0);

  lists.setSize("Docs", 7);
  lists.setSize("Main", -3);
  lists.setSize("Absent", 9);
  EXPECT_EQ(lists.sizeOf("Docs"), 7);
  EXPECT_EQ(lists.sizeOf("Main"), -3);
  EXPECT_EQ(lists.saved().sizes,
            (std::vector<std::string>{"ZETH-PREDEF-COMPONENT", "1000", "Main", "-3", "Docs", "7"}));
}

TEST_F(ComponentListsTest, ANameEqualToASizeLineReadsTheLineAfterIt) {
  // Names and sizes share one list, so the component "1000" finds the size
  // line of the predefined component and reads the next name as its size.
  lists.define("1000", true, "");
  EXPECT_EQ(lists.sizeOf("1000"), std::nullopt);
  EXPECT_EQ(RequiredSpace(lists), std::nullopt);
}

TEST_F(ComponentListsTest, DescriptionsArePaddedToTheirComponent) {
  lists.define("A", true, "");
  lists.define("B", true, "about B");
  EXPECT_EQ(lists.description("A"), "");
  EXPECT_EQ(lists.description("b"), "about B");
  EXPECT_EQ(lists.description("C"), "");
}

TEST_F(ComponentListsTest, ChoiceAndVisibilityFollowParents) {
  lists.define("Tools", true, "");
  lists.define("Tools\\Docs", true, "");
  lists.setChoice("Tools", false);
  lists.setVisibility("Tools\\Docs", false);
  lists.setVisibility("Nothing", false);
  EXPECT_TRUE(lists.isChoiceDisabledWithParents("Tools\\Docs\\Deeper"));
  EXPECT_FALSE(lists.isChoiceDisabled("Tools\\Docs"));
  EXPECT_TRUE(lists.isHiddenWithParents("TOOLS\\DOCS"));
  EXPECT_FALSE(lists.isHiddenWithParents("Tools"));
  EXPECT_FALSE(lists.isHidden("Nothing"));

  lists.setChoice("tools", true);
  lists.setVisibility("Tools\\Docs", true);
  EXPECT_FALSE(lists.isChoiceDisabledWithParents("Tools\\Docs"));
  EXPECT_FALSE(lists.isHiddenWithParents("Tools\\Docs"));
}

TEST_F(ComponentListsTest, RequiredSpaceOfAMaintenanceRunCountsOnlyNewSelections) {
  SavedComponentLists saved;
  saved.names = {"ZETH-PREDEF-COMPONENT", "Main", "Docs", "Old"};
  saved.states = {"TRUE", "TRUE", "FALSE", "TRUE"};
  saved.deleted = {"Old"};
  saved.sizes = {"Main", "999", "Docs", "20", "Old", "40"};
  ComponentLists maintenance;
  maintenance.clear(kScriptSizes);
  maintenance.appendSaved(saved, true);
  maintenance.recordInstalledSpace();
  EXPECT_EQ(maintenance.installedSpace(), 1500);  // the script's size of Main wins
  EXPECT_EQ(RequiredSpace(maintenance), 0);

  maintenance.setState("Docs", true);
  EXPECT_EQ(RequiredSpace(maintenance), 20);
  maintenance.setState("Main", false);
  EXPECT_EQ(RequiredSpace(maintenance), -480);
}

TEST_F(ComponentListsTest, RequiredSpaceOverflowIsNoNumber) {
  lists.define("A", true, "");
  lists.define("B", true, "");
  lists.setSize("A", INT64_MAX);
  lists.setSize("B", 1);
  EXPECT_EQ(lists.selectedSize(), std::nullopt);
}

TEST_F(ComponentListsTest, AppendingSavedListsSkipsWhatIsKnown) {
  lists.define("Main", false, "");
  SavedComponentLists saved;
  saved.names = {"ZETH-PREDEF-COMPONENT", "MAIN", "Docs"};
  saved.states = {"FALSE", "TRUE", "TRUE"};
  saved.hidden = {"Docs", "docs"};
  saved.sizes = {"Docs", "5", "Main", "77"};
  lists.appendSaved(saved, false);
  lists.appendSaved(saved, true);

  const SavedComponentLists now = lists.saved();
  EXPECT_EQ(now.names, (std::vector<std::string>{"ZETH-PREDEF-COMPONENT", "Main", "Docs"}));
  EXPECT_EQ(now.states, (std::vector<std::string>{"TRUE", "FALSE", "TRUE"}));
  EXPECT_EQ(now.hidden, std::vector<std::string>{"Docs"});
  EXPECT_EQ(lists.sizeOf("Docs"), 5);
  EXPECT_EQ(lists.sizeOf("Main"), 500);
}

TEST_F(ComponentListsTest, SelectionsApplyToExistingComponentsAndReplaceTheFlagLists) {
  lists.define("Main", true, "");
  lists.define("Later", true, "");
  lists.setVisibility("Later", false);
  SavedComponentLists saved;
  saved.names = {"main", "Gone"};
  saved.states = {"FALSE", "TRUE"};
  saved.choiceDisabled = {"Main"};
  saved.sizes = {"Main", "1"};
  lists.applySelections(saved);

  EXPECT_FALSE(lists.isSelected("Main"));
  EXPECT_TRUE(lists.isSelected("Later"));
  EXPECT_FALSE(lists.exists("Gone"));
  EXPECT_FALSE(lists.isHidden("Later"));
  EXPECT_TRUE(lists.isChoiceDisabled("Main"));
  EXPECT_EQ(lists.sizeOf("Main"), 500);
}

}  // namespace
}  // namespace brennic

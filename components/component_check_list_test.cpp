#include "components/component_check_list.h"

#include <gtest/gtest.h>

#include "components/component_lists.h"

namespace brennic {
namespace {

class ComponentCheckListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lists.clear();
    lists.definePredefined();
    for (const char* name : {"App", "AppExtra", "App\\Sub", "Tools", "Hidden", "Gone"}) {
      lists.define(name, false, "");
    }
    lists.setVisibility("Hidden", false);
    lists.markDeleted("Gone");
  }
  ComponentLists lists;
};

TEST_F(ComponentCheckListTest, ItemsAreTheShownTopLevelComponents) {
  lists.setState("Tools", true);
  EXPECT_EQ(componentCheckItems(lists), (std::vector<ComponentCheckItem>{
                                            {"App", false}, {"AppExtra", false}, {"Tools", true}}));
}

TEST_F(ComponentCheckListTest, ACheckSetsEveryComponentTheItemTextBegins) {
  std::vector<ComponentCheckItem> items = componentCheckItems(lists);
  items[0].checked = true;
  applyComponentChecks(lists, items);
  EXPECT_TRUE(lists.isSelected("App"));
  EXPECT_TRUE(lists.isSelected("App\\Sub"));
  EXPECT_FALSE(lists.isSelected("Tools"));
  // The item "AppExtra" was applied after "App" and took its own check back.
  EXPECT_FALSE(lists.isSelected("AppExtra"));
  EXPECT_EQ(items, (std::vector<ComponentCheckItem>{
                       {"App", true}, {"AppExtra", false}, {"Tools", false}}));

  items = {{"app", true}};
  applyComponentChecks(lists, items);
  EXPECT_TRUE(lists.isSelected("AppExtra"));
}

TEST_F(ComponentCheckListTest, AChoiceDisabledComponentSpringsBack) {
  lists.setChoice("App", false);
  std::vector<ComponentCheckItem> items = {{"App", true}};
  applyComponentChecks(lists, items);
  EXPECT_FALSE(items[0].checked);
  EXPECT_FALSE(lists.isSelected("App"));
  EXPECT_FALSE(lists.isSelected("App\\Sub"));  // its parent is choice-disabled
  EXPECT_TRUE(lists.isSelected("AppExtra"));
}

}  // namespace
}  // namespace brennic

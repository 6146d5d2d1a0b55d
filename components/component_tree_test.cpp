#include "components/component_tree.h"

#include <gtest/gtest.h>

#include "components/component_lists.h"

namespace brennic {
namespace {

class ComponentTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lists.clear();
    lists.definePredefined();
  }
  void define(const std::string& name, bool selected = false) { lists.define(name, selected, ""); }

  // Node texts in display order, each prefixed by its depth in dots, with
  // "*" for image 1 and "-" for a node that refers to no component.
  std::vector<std::string> outline(const ComponentTree& tree) const {
    std::vector<std::string> lines;
    for (const std::size_t index : tree.displayOrder()) {
      const ComponentTreeNode& node = tree.node(index);
      std::string depth;
      for (auto parent = node.parent; parent; parent = tree.node(*parent).parent) depth += '.';
      lines.push_back(depth + node.text + (node.image == kImageSelected ? "*" : "") +
                      (node.component ? "" : "-"));
    }
    return lines;
  }
  std::size_t nodeOf(const ComponentTree& tree, const std::string& path) const {
    for (std::size_t i = 0; i < tree.nodes().size(); ++i) {
      if (tree.path(i) == path) return i;
    }
    ADD_FAILURE() << "no node " << path;
    return 0;
  }

  ComponentLists lists;
};

TEST_F(ComponentTreeTest, PathPartsBecomeNodesWithoutAComponent) {
  define("Tools\\Docs", true);
  define("Main", true);
  define("Tools\\Samples\\Basic");
  define("tools");  // found as the existing node, which now refers to it
  EXPECT_EQ(outline(ComponentTree::build(lists)),
            (std::vector<std::string>{"Tools", ".Docs*", ".Samples-", "..Basic", "Main*"}));
}

TEST_F(ComponentTreeTest, AFirstPartIsFoundAnywhereInTheTree) {
  define("Extras\\Fonts");
  define("Fonts\\Serif");
  const ComponentTree tree = ComponentTree::build(lists);
  EXPECT_EQ(outline(tree), (std::vector<std::string>{"Extras-", ".Fonts", "..Serif"}));
  EXPECT_EQ(tree.path(nodeOf(tree, "Extras\\Fonts\\Serif")), "Extras\\Fonts\\Serif");
}

TEST_F(ComponentTreeTest, HiddenDeletedAndPredefinedComponentsAreLeftOut) {
  define("Shown", true);
  define("Gone");
  define("Secret");
  define("Secret\\Inner");
  define("Lower");
  lists.markDeleted("Gone");
  lists.setVisibility("Secret", false);
  SavedComponentLists saved = lists.saved();
  saved.states.back() = "true";  // a restored state that is not exactly "TRUE"
  lists.applySelections(saved);
  EXPECT_EQ(outline(ComponentTree::build(lists)), (std::vector<std::string>{"Shown*", "Lower"}));
}

TEST_F(ComponentTreeTest, MenuChoicesPassOverChoiceDisabledSubtrees) {
  define("App");
  define("App\\Core");
  define("App\\Core\\Engine");
  define("App\\Help");
  define("App\\Extra\\Tool");  // under a path node
  lists.setChoice("App\\Core", false);
  ComponentTree tree = ComponentTree::build(lists);
  const std::size_t app = nodeOf(tree, "App");

  tree.apply(lists, app, ComponentMenuChoice::kInstallEntireFeature);
  EXPECT_EQ(outline(tree), (std::vector<std::string>{"App*", ".Core", "..Engine", ".Help*",
                                                     ".Extra-", "..Tool*"}));
  EXPECT_FALSE(lists.isSelected("App\\Core\\Engine"));

  lists.setState("App\\Core", true);
  tree.apply(lists, app, ComponentMenuChoice::kEntireFeatureUnavailable);
  EXPECT_EQ(outline(tree),
            (std::vector<std::string>{"App", ".Core", "..Engine", ".Help", ".Extra-", "..Tool"}));
  EXPECT_TRUE(lists.isSelected("App\\Core"));
}

TEST_F(ComponentTreeTest, AChoiceDisabledPathNodeStopsTheWalk) {
  define("App");
  define("App\\Extra\\Tool");
  SavedComponentLists saved = lists.saved();
  saved.choiceDisabled = {"App\\Extra"};
  lists.applySelections(saved);
  ComponentTree tree = ComponentTree::build(lists);
  tree.apply(lists, nodeOf(tree, "App"), ComponentMenuChoice::kInstallEntireFeature);
  EXPECT_TRUE(lists.isSelected("App"));
  EXPECT_FALSE(lists.isSelected("App\\Extra\\Tool"));
}

TEST_F(ComponentTreeTest, InstallSelectsAncestorsWhateverTheirChoice) {
  define("Suite\\Fonts");
  define("Fonts\\Serif");  // placed under Suite\Fonts, its parent by name is "Fonts"
  lists.setChoice("Suite\\Fonts", false);
  ComponentTree tree = ComponentTree::build(lists);
  const std::size_t serif = nodeOf(tree, "Suite\\Fonts\\Serif");
  ASSERT_TRUE(tree.menuAvailable(lists, serif));
  EXPECT_FALSE(tree.menuAvailable(lists, nodeOf(tree, "Suite\\Fonts")));
  EXPECT_FALSE(tree.menuAvailable(lists, nodeOf(tree, "Suite")));

  tree.apply(lists, serif, ComponentMenuChoice::kInstall);
  EXPECT_EQ(outline(tree), (std::vector<std::string>{"Suite-", ".Fonts*", "..Serif*"}));
  EXPECT_TRUE(lists.isSelected("Suite\\Fonts"));
}

}  // namespace
}  // namespace brennic

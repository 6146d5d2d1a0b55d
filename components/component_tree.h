#pragma once
// The component tree a dialog shows, as a model the Windows tree view mirrors:
// its nodes, which component each refers to and the image each shows, and
// what the tree's popup menu does to the nodes and the component states.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace brennic {

class ComponentLists;

inline constexpr int kImageNotSelected = 0;
inline constexpr int kImageSelected = 1;

struct ComponentTreeNode {
  std::string text;
  // Index in the component lists; none for a node that stands only for a
  // part of a component's path.
  std::optional<std::size_t> component;
  int image = kImageNotSelected;  // shown both as image and as selected image
  std::optional<std::size_t> parent;
  std::vector<std::size_t> children;  // in the order they were added
};

// The popup menu's visible items, in menu order (messages 92 to 94).
enum class ComponentMenuChoice {
  kInstall,                   // select the node and each ancestor
  kInstallEntireFeature,      // select the node, its descendants and each ancestor
  kEntireFeatureUnavailable,  // deselect the node and its descendants
};

class ComponentTree {
 public:
  // Builds the tree from the components in definition order, leaving out the
  // predefined, deleted and hidden ones and those with a hidden parent. Each
  // name is split at "\": the first part is looked for as a node text
  // anywhere in the tree (display order, letter case ignored), each further
  // part among the children of the node reached so far, and missing nodes
  // are created. The last part's node refers to the component and shows
  // image 1 when its state is exactly "TRUE", else 0.
  static ComponentTree build(const ComponentLists& lists);

  [[nodiscard]] const std::vector<ComponentTreeNode>& nodes() const { return nodes_; }
  [[nodiscard]] const ComponentTreeNode& node(std::size_t index) const { return nodes_.at(index); }
  [[nodiscard]] const std::vector<std::size_t>& roots() const { return roots_; }
  // Every node, parents before their children, siblings in order: the order
  // in which a tree view lists them. The first one is selected initially.
  [[nodiscard]] std::vector<std::size_t> displayOrder() const;
  // The texts from the root to the node joined by "\": the name a selected
  // node stands for in the dialog.
  [[nodiscard]] std::string path(std::size_t index) const;

  // The popup menu opens for a node that refers to a component when neither
  // that component nor any of its parents is choice-disabled.
  [[nodiscard]] bool menuAvailable(const ComponentLists& lists, std::size_t index) const;
  // Carries out a menu choice on the node: nodes that refer to a component
  // set its state and image. The descendant walk passes over a child whose
  // component (or, for a path node, whose path) or any parent of it is
  // choice-disabled, with its whole subtree; ancestors are selected whatever
  // their choice.
  void apply(ComponentLists& lists, std::size_t index, ComponentMenuChoice choice);

 private:
  std::size_t addNode(std::string text, std::optional<std::size_t> parent);
  std::optional<std::size_t> findAnywhere(const std::string& text) const;
  std::optional<std::size_t> findChild(std::size_t parent, const std::string& text) const;
  void select(ComponentLists& lists, std::size_t index, bool selected);
  void selectDescendants(ComponentLists& lists, std::size_t index, bool selected);
  void selectAncestors(ComponentLists& lists, std::size_t index);

  std::vector<ComponentTreeNode> nodes_;
  std::vector<std::size_t> roots_;
};

}  // namespace brennic

#include "components/component_tree.h"

#include <string_view>

#include "components/component_lists.h"

namespace brennic {
namespace {

std::vector<std::string> splitPath(std::string_view name) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t separator = name.find('\\', start);
    parts.emplace_back(name.substr(start, separator - start));
    if (separator == std::string_view::npos) return parts;
    start = separator + 1;
  }
}

bool shownInTree(const ComponentLists& lists, std::size_t index) {
  const std::string& name = lists.name(index);
  return !sameComponentName(name, kPredefinedComponent) && !lists.isDeleted(name) &&
         !lists.isHiddenWithParents(name);
}

}  // namespace

ComponentTree ComponentTree::build(const ComponentLists& lists) {
  ComponentTree tree;
  for (std::size_t component = 0; component < lists.count(); ++component) {
    if (!shownInTree(lists, component)) continue;
    const std::vector<std::string> parts = splitPath(lists.name(component));
    std::optional<std::size_t> node = tree.findAnywhere(parts.front());
    if (!node) node = tree.addNode(parts.front(), std::nullopt);
    for (std::size_t i = 1; i < parts.size(); ++i) {
      std::optional<std::size_t> child = tree.findChild(*node, parts[i]);
      node = child ? *child : tree.addNode(parts[i], node);
    }
    ComponentTreeNode& last = tree.nodes_[*node];
    last.component = component;
    last.image = lists.stateText(component) == kStateSelected ? kImageSelected : kImageNotSelected;
  }
  return tree;
}

std::vector<std::size_t> ComponentTree::displayOrder() const {
  std::vector<std::size_t> order;
  order.reserve(nodes_.size());
  std::vector<std::size_t> pending(roots_.rbegin(), roots_.rend());
  while (!pending.empty()) {
    const std::size_t index = pending.back();
    pending.pop_back();
    order.push_back(index);
    const std::vector<std::size_t>& children = nodes_[index].children;
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  return order;
}

std::string ComponentTree::path(std::size_t index) const {
  std::string result = nodes_.at(index).text;
  for (auto parent = nodes_[index].parent; parent; parent = nodes_[*parent].parent) {
    result = nodes_[*parent].text + "\\" + result;
  }
  return result;
}

bool ComponentTree::menuAvailable(const ComponentLists& lists, std::size_t index) const {
  const std::optional<std::size_t> component = nodes_.at(index).component;
  return component && !lists.isChoiceDisabledWithParents(lists.name(*component));
}

void ComponentTree::apply(ComponentLists& lists, std::size_t index, ComponentMenuChoice choice) {
  switch (choice) {
    case ComponentMenuChoice::kInstall:
      select(lists, index, true);
      selectAncestors(lists, index);
      break;
    case ComponentMenuChoice::kInstallEntireFeature:
      selectDescendants(lists, index, true);
      selectAncestors(lists, index);
      break;
    case ComponentMenuChoice::kEntireFeatureUnavailable:
      selectDescendants(lists, index, false);
      break;
  }
}

std::size_t ComponentTree::addNode(std::string text, std::optional<std::size_t> parent) {
  const std::size_t index = nodes_.size();
  nodes_.push_back(ComponentTreeNode{std::move(text), std::nullopt, kImageNotSelected, parent, {}});
  (parent ? nodes_[*parent].children : roots_).push_back(index);
  return index;
}

std::optional<std::size_t> ComponentTree::findAnywhere(const std::string& text) const {
  for (const std::size_t index : displayOrder()) {
    if (sameComponentName(nodes_[index].text, text)) return index;
  }
  return std::nullopt;
}

std::optional<std::size_t> ComponentTree::findChild(std::size_t parent,
                                                    const std::string& text) const {
  for (const std::size_t child : nodes_[parent].children) {
    if (sameComponentName(nodes_[child].text, text)) return child;
  }
  return std::nullopt;
}

void ComponentTree::select(ComponentLists& lists, std::size_t index, bool selected) {
  ComponentTreeNode& node = nodes_.at(index);
  if (!node.component) return;
  lists.setStateAt(*node.component, selected);
  node.image = selected ? kImageSelected : kImageNotSelected;
}

void ComponentTree::selectDescendants(ComponentLists& lists, std::size_t index, bool selected) {
  // Walked with an explicit stack: a name may nest deeper than the call
  // stack would allow.
  std::vector<std::size_t> pending{index};
  while (!pending.empty()) {
    const std::size_t current = pending.back();
    pending.pop_back();
    select(lists, current, selected);
    for (const std::size_t child : nodes_[current].children) {
      const std::optional<std::size_t> component = nodes_[child].component;
      const std::string name = component ? lists.name(*component) : path(child);
      if (!lists.isChoiceDisabledWithParents(name)) pending.push_back(child);
    }
  }
}

void ComponentTree::selectAncestors(ComponentLists& lists, std::size_t index) {
  for (auto parent = nodes_.at(index).parent; parent; parent = nodes_[*parent].parent) {
    select(lists, *parent, true);
  }
}

}  // namespace brennic

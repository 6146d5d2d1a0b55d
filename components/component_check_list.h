#pragma once
// The component list a dialog shows instead of a tree: one check box per
// top-level component, whose check also sets every component whose name
// begins with the item's text (its subcomponents, and any component named
// like it with further letters appended).

#include <string>
#include <vector>

namespace brennic {

class ComponentLists;

struct ComponentCheckItem {
  std::string text;  // the component's name
  bool checked = false;
  bool operator==(const ComponentCheckItem&) const = default;
};

// The components in definition order that are not the predefined one, not
// deleted, not hidden themselves and have no "\" in their name; checked when
// the state is exactly "TRUE".
std::vector<ComponentCheckItem> componentCheckItems(const ComponentLists& lists);

// After the user changed a check: for every item, each component whose
// upper-cased name begins with the item's upper-cased text takes the item's
// check state unless it or a parent of it is choice-disabled. Then every item
// shows the state of its own component again, so the check of a
// choice-disabled component springs back.
void applyComponentChecks(ComponentLists& lists, std::vector<ComponentCheckItem>& items);

}  // namespace brennic

#include "components/component_check_list.h"

#include "components/component_lists.h"
#include "script/text_case.h"

namespace brennic {

std::vector<ComponentCheckItem> componentCheckItems(const ComponentLists& lists) {
  std::vector<ComponentCheckItem> items;
  for (std::size_t i = 0; i < lists.count(); ++i) {
    const std::string& name = lists.name(i);
    if (sameComponentName(name, kPredefinedComponent) || lists.isDeleted(name) ||
        lists.isHidden(name) || name.find('\\') != std::string::npos) {
      continue;
    }
    items.push_back({name, lists.stateText(i) == kStateSelected});
  }
  return items;
}

void applyComponentChecks(ComponentLists& lists, std::vector<ComponentCheckItem>& items) {
  for (ComponentCheckItem& item : items) {
    const std::string prefix = toUpperSystem(item.text);
    for (std::size_t i = 0; i < lists.count(); ++i) {
      const std::string& name = lists.name(i);
      if (!toUpperSystem(name).starts_with(prefix)) continue;
      if (!lists.isChoiceDisabledWithParents(name)) lists.setStateAt(i, item.checked);
    }
  }
  // Only once every item has been applied: a later item may have changed the
  // component of an earlier one (its name begins with the later item's text).
  for (ComponentCheckItem& item : items) {
    if (const auto own = lists.indexOf(item.text)) {
      item.checked = lists.stateText(*own) == kStateSelected;
    }
  }
}

}  // namespace brennic

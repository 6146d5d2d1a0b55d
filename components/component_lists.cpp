#include "components/component_lists.h"

#include <string>

#include "script/integer_text.h"
#include "script/text_case.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

std::optional<std::size_t> findName(const std::vector<std::string>& list, std::string_view name) {
  const std::string wanted = toUpperSystem(name);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (toUpperSystem(list[i]) == wanted) return i;
  }
  return std::nullopt;
}

bool contains(const std::vector<std::string>& list, std::string_view name) {
  return findName(list, name).has_value();
}

void addUnlessListed(std::vector<std::string>& list, std::string_view name) {
  if (!contains(list, name)) list.emplace_back(name);
}

void removeFirst(std::vector<std::string>& list, std::string_view name) {
  if (const auto index = findName(list, name)) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(*index));
  }
}

bool listedWithParents(const std::vector<std::string>& list, std::string_view name) {
  for (std::optional<std::string_view> part = name; part; part = parentComponentName(*part)) {
    if (contains(list, *part)) return true;
  }
  return false;
}

}  // namespace

bool sameComponentName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && toUpperSystem(a) == toUpperSystem(b);
}

std::optional<std::string_view> parentComponentName(std::string_view name) {
  const std::size_t separator = name.rfind('\\');
  if (separator == std::string_view::npos) return std::nullopt;
  return name.substr(0, separator);
}

void ComponentLists::clear(std::span<const std::string> scriptSizes) {
  *this = ComponentLists();
  sizes_.assign(scriptSizes.begin(), scriptSizes.end());
}

void ComponentLists::define(std::string_view name, bool selected, std::string_view description) {
  const std::string_view state = selected ? kStateSelected : kStateNotSelected;
  std::optional<std::size_t> index = indexOf(name);
  if (index) {
    removeFirst(deleted_, name);
    // Defining again never changes a choice already made.
    if (states_[*index].empty()) states_[*index] = state;
  } else {
    index = names_.size();
    names_.emplace_back(name);
    states_.emplace_back(state);
  }
  padDescriptions(*index);
  descriptions_[*index] = description;
  if (!sizeLineOf(name)) {
    sizes_.emplace_back(name);
    sizes_.emplace_back("0");
  }
}

void ComponentLists::definePredefined() { define(kPredefinedComponent, true, ""); }

void ComponentLists::appendSizeIfUnlisted(std::string_view name, std::int64_t size) {
  if (sizeLineOf(name)) return;
  sizes_.emplace_back(name);
  sizes_.push_back(std::to_string(size));
}

void ComponentLists::markDeleted(std::string_view name) {
  if (exists(name)) addUnlessListed(deleted_, name);
}

void ComponentLists::setState(std::string_view name, bool selected) {
  if (const auto index = indexOf(name)) setStateAt(*index, selected);
}

void ComponentLists::setStateAt(std::size_t index, bool selected) {
  states_.at(index) = selected ? kStateSelected : kStateNotSelected;
}

void ComponentLists::setSize(std::string_view name, std::int64_t size) {
  if (!exists(name)) return;
  const std::optional<std::size_t> line = sizeLineOf(name);
  if (line && *line + 1 < sizes_.size()) {
    sizes_[*line + 1] = std::to_string(size);
    return;
  }
  // A name found only on the very last line (a size line equal to the name)
  // has no line after it; the pair is appended as for an unlisted name.
  sizes_.emplace_back(name);
  sizes_.push_back(std::to_string(size));
}

void ComponentLists::setChoice(std::string_view name, bool allowed) {
  if (allowed) {
    removeFirst(choiceDisabled_, name);
  } else if (exists(name)) {
    addUnlessListed(choiceDisabled_, name);
  }
}

void ComponentLists::setVisibility(std::string_view name, bool visible) {
  if (visible) {
    removeFirst(hidden_, name);
  } else if (exists(name)) {
    addUnlessListed(hidden_, name);
  }
}

std::optional<std::size_t> ComponentLists::indexOf(std::string_view name) const {
  return findName(names_, name);
}

bool ComponentLists::isDeleted(std::string_view name) const { return contains(deleted_, name); }

bool ComponentLists::isHidden(std::string_view name) const { return contains(hidden_, name); }

bool ComponentLists::isChoiceDisabled(std::string_view name) const {
  return contains(choiceDisabled_, name);
}

bool ComponentLists::isHiddenWithParents(std::string_view name) const {
  return listedWithParents(hidden_, name);
}

bool ComponentLists::isChoiceDisabledWithParents(std::string_view name) const {
  return listedWithParents(choiceDisabled_, name);
}

bool ComponentLists::isSelected(std::string_view name) const {
  const std::optional<std::size_t> index = indexOf(name);
  return index && !isDeleted(name) && IsTrue(states_[*index]);
}

std::optional<std::int64_t> ComponentLists::sizeOf(std::string_view name) const {
  const std::optional<std::size_t> line = sizeLineOf(name);
  if (!line) return 0;
  if (*line + 1 >= sizes_.size()) return std::nullopt;
  return parseInteger64(sizes_[*line + 1]);
}

std::string ComponentLists::description(std::string_view name) const {
  const std::optional<std::size_t> index = indexOf(name);
  if (!index || *index >= descriptions_.size()) return {};
  return descriptions_[*index];
}

std::optional<std::int64_t> ComponentLists::selectedSize() const {
  std::int64_t total = 0;
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (!IsTrue(states_[i]) || isDeleted(names_[i])) continue;
    const std::optional<std::int64_t> size = sizeOf(names_[i]);
    if (!size || __builtin_add_overflow(total, *size, &total)) return std::nullopt;
  }
  return total;
}

void ComponentLists::recordInstalledSpace() { installedSpace_ = selectedSize().value_or(0); }

SavedComponentLists ComponentLists::saved() const {
  return {names_, states_, deleted_, hidden_, choiceDisabled_, sizes_};
}

void ComponentLists::appendSaved(const SavedComponentLists& saved, bool withSizes) {
  for (std::size_t i = 0; i < saved.names.size() && i < saved.states.size(); ++i) {
    if (exists(saved.names[i])) continue;
    names_.push_back(saved.names[i]);
    states_.push_back(saved.states[i]);
  }
  for (const std::string& name : saved.deleted) addUnlessListed(deleted_, name);
  for (const std::string& name : saved.hidden) addUnlessListed(hidden_, name);
  for (const std::string& name : saved.choiceDisabled) addUnlessListed(choiceDisabled_, name);
  if (!withSizes) return;
  for (std::size_t i = 0; i + 1 < saved.sizes.size(); i += 2) {
    if (sizeLineOf(saved.sizes[i])) continue;
    sizes_.push_back(saved.sizes[i]);
    sizes_.push_back(saved.sizes[i + 1]);
  }
}

void ComponentLists::applySelections(const SavedComponentLists& saved) {
  for (std::size_t i = 0; i < saved.names.size() && i < saved.states.size(); ++i) {
    if (const auto index = indexOf(saved.names[i])) states_[*index] = saved.states[i];
  }
  deleted_ = saved.deleted;
  hidden_ = saved.hidden;
  choiceDisabled_ = saved.choiceDisabled;
}

std::optional<std::size_t> ComponentLists::sizeLineOf(std::string_view name) const {
  return findName(sizes_, name);
}

void ComponentLists::padDescriptions(std::size_t index) {
  if (descriptions_.size() <= index) descriptions_.resize(index + 1);
}

std::optional<std::int64_t> RequiredSpace(const ComponentLists& lists) {
  const std::optional<std::int64_t> selected = lists.selectedSize();
  std::int64_t required = 0;
  if (!selected || __builtin_sub_overflow(*selected, lists.installedSpace(), &required)) {
    return std::nullopt;
  }
  return required;
}

}  // namespace brennic

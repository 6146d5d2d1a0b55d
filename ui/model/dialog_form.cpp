#include "ui/model/dialog_form.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "script/text_case.h"
#include "script/variable_store.h"
#include "ui/model/property_text.h"

namespace brennic::ui {
namespace {

constexpr std::string_view kTabOrder = "TabOrder";
constexpr std::string_view kChecked = "Checked";
constexpr std::string_view kState = "State";
constexpr std::string_view kStateChecked = "cbChecked";
constexpr std::string_view kStateUnchecked = "cbUnchecked";

// The check box keeps its state in State and derives Checked from it, as
// the stored files do (they store State, not Checked).
bool derivesCheckedFromState(ControlKind kind) { return kind == ControlKind::kRzCheckBox; }

// Siblings (in component order) ordered by their stored TabOrder; those
// without one, or with one out of range or taken by an earlier sibling,
// follow in component order.
std::vector<std::size_t> inTabOrder(const std::vector<DialogComponent>& components,
                                    const std::vector<std::size_t>& siblings) {
  constexpr std::int64_t kUnplaced = std::numeric_limits<std::int64_t>::max();
  std::vector<std::int64_t> keys;
  std::vector<bool> taken(siblings.size(), false);
  for (std::size_t index : siblings) {
    const DialogValue* stored = components[index].storedValue(kTabOrder);
    std::int64_t key = kUnplaced;
    if (stored != nullptr && stored->kind() == DialogValueKind::kInteger) {
      const std::int64_t order = stored->integerValue();
      if (order >= 0 && order < static_cast<std::int64_t>(siblings.size()) &&
          !taken[static_cast<std::size_t>(order)]) {
        taken[static_cast<std::size_t>(order)] = true;
        key = order;
      }
    }
    keys.push_back(key);
  }
  std::vector<std::size_t> positions(siblings.size());
  for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = i;
  std::stable_sort(positions.begin(), positions.end(),
                   [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<std::size_t> ordered;
  ordered.reserve(siblings.size());
  for (std::size_t position : positions) ordered.push_back(siblings[position]);
  return ordered;
}

}  // namespace

DialogComponent::DialogComponent(ControlKind kind, std::string className, std::string name,
                                 int parent, std::vector<DialogProperty> properties)
    : kind_(kind),
      className_(std::move(className)),
      name_(std::move(name)),
      parent_(parent),
      properties_(std::move(properties)) {}

std::string_view DialogComponent::canonicalName(std::string_view property) const {
  const std::string_view items = kindInfo().itemsProperty;
  if (!items.empty() && equalsIgnoringAsciiCase(property, items.substr(0, items.find('.'))))
    return items;
  return property;
}

const PublishedProperty* DialogComponent::publishedProperty(std::string_view property) const {
  return findPublishedProperty(kind_, canonicalName(property));
}

const DialogValue* DialogComponent::storedValue(std::string_view property) const {
  property = canonicalName(property);
  for (const DialogProperty& stored : properties_) {
    if (equalsIgnoringAsciiCase(stored.name, property)) return &stored.value;
  }
  return nullptr;
}

void DialogComponent::store(std::string_view property, DialogValue value) {
  property = canonicalName(property);
  for (DialogProperty& stored : properties_) {
    if (equalsIgnoringAsciiCase(stored.name, property)) {
      stored.value = std::move(value);
      return;
    }
  }
  const PublishedProperty* published = publishedProperty(property);
  properties_.push_back({std::string(published ? published->name : property), std::move(value)});
}

bool DialogComponent::publishes(std::string_view property) const {
  return publishedProperty(property) != nullptr || storedValue(property) != nullptr;
}

std::optional<std::string> DialogComponent::readText(std::string_view property) const {
  if (derivesCheckedFromState(kind_) && equalsIgnoringAsciiCase(property, kChecked) &&
      storedValue(kChecked) == nullptr) {
    return text(kState) == kStateChecked ? "True" : "False";
  }
  if (const DialogValue* value = storedValue(property)) return valueToText(*value);
  if (const PublishedProperty* published = publishedProperty(property))
    return std::string(published->defaultText);
  return std::nullopt;
}

PropertyWrite DialogComponent::writeText(std::string_view property, std::string_view text) {
  const PublishedProperty* published = publishedProperty(property);
  const DialogValue* stored = storedValue(property);
  if (published == nullptr && stored == nullptr) return PropertyWrite::kMissing;
  const PropertyType type = published ? published->type : typeOfStoredValue(*stored);
  std::optional<DialogValue> value = valueFromText(type, text);
  if (!value) return PropertyWrite::kRejected;
  if (derivesCheckedFromState(kind_) && equalsIgnoringAsciiCase(property, kChecked)) {
    std::erase_if(properties_, [](const DialogProperty& p) {
      return equalsIgnoringAsciiCase(p.name, kChecked);
    });
    store(kState, DialogValue::identifier(
                      std::string(value->booleanValue() ? kStateChecked : kStateUnchecked)));
    return PropertyWrite::kWritten;
  }
  store(property, std::move(*value));
  return PropertyWrite::kWritten;
}

std::int64_t DialogComponent::integer(std::string_view property) const {
  const std::optional<std::string> value = readText(property);
  if (!value) return 0;
  const std::optional<DialogValue> number = valueFromText(PropertyType::kInteger, *value);
  return number ? number->integerValue() : 0;
}

bool DialogComponent::flag(std::string_view property) const { return readText(property) == "True"; }

std::string DialogComponent::text(std::string_view property) const {
  return readText(property).value_or(std::string());
}

std::string DialogComponent::displayText() const {
  switch (kindInfo().textProperty) {
    case TextProperty::kCaption:
      return text("Caption");
    case TextProperty::kText:
      return text("Text");
    case TextProperty::kNone:
      break;
  }
  return {};
}

void DialogComponent::setDisplayText(std::string_view text) {
  switch (kindInfo().textProperty) {
    case TextProperty::kCaption:
      store("Caption", DialogValue::string(std::string(text)));
      return;
    case TextProperty::kText:
      store("Text", DialogValue::string(std::string(text)));
      return;
    case TextProperty::kNone:
      return;
  }
}

std::vector<std::string> DialogComponent::items() const {
  const std::string_view items = kindInfo().itemsProperty;
  if (items.empty()) return {};
  const DialogValue* value = storedValue(items);
  return value ? stringListItems(*value) : std::vector<std::string>();
}

void DialogComponent::setItems(const std::vector<std::string>& items) {
  const std::string_view property = kindInfo().itemsProperty;
  if (!property.empty()) store(property, stringList(items));
}

DialogForm::DialogForm(std::string source, DialogComponent form)
    : source_(std::move(source)), form_(std::move(form)) {}

DialogForm DialogForm::fromDefinition(const DialogObject& root, std::string_view source) {
  DialogForm model(std::string(source), DialogComponent(ControlKind::kForm, root.className,
                                                        root.name, kOnForm, root.properties));
  std::unordered_set<std::string> names;
  model.addChildren(root, kOnForm, names);
  model.numberTabOrders();
  return model;
}

DialogForm DialogForm::load(const std::string& definitionFile) {
  return fromDefinition(readDialogDefinitionFile(definitionFile), dialogSourceName(definitionFile));
}

void DialogForm::addChildren(const DialogObject& object, int parent,
                             std::unordered_set<std::string>& names) {
  for (const DialogObject& child : object.children) {
    auto fail = [&](const std::string& reason) {
      throw DialogFormatError(source_, child.sourcePlace, child.sourcePosition, reason);
    };
    std::optional<ControlKind> kind = controlKindOfClass(child.className);
    if (equalsIgnoringAsciiCase(child.name, kFormDesignerComponentName))
      kind = ControlKind::kDesignerComponent;
    if (!kind) fail("unknown control class " + child.className);
    const ControlKindInfo& parentInfo =
        parent == kOnForm ? form_.kindInfo()
                          : components_[static_cast<std::size_t>(parent)].kindInfo();
    if (controlKindInfo(*kind).visual && !parentInfo.container) {
      fail(child.className + " " + child.name + " is inside a " +
           components_[static_cast<std::size_t>(parent)].className() +
           ", which cannot hold controls");
    }
    if (!controlKindInfo(*kind).visual && parent != kOnForm) {
      fail(child.className + " " + child.name + " must be placed on the form itself");
    }
    if (!child.name.empty() && !names.insert(upperAscii(child.name)).second) {
      fail("a component named " + child.name + " already exists");
    }
    components_.emplace_back(*kind, child.className, child.name, parent, child.properties);
    addChildren(child, static_cast<int>(components_.size() - 1), names);
  }
}

std::vector<std::size_t> DialogForm::tabOrder(int parent) const {
  std::vector<std::size_t> siblings;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i].parent() == parent && components_[i].kindInfo().windowed) {
      siblings.push_back(i);
    }
  }
  return inTabOrder(components_, siblings);
}

// Gives every windowed component its place among its siblings as TabOrder,
// so that reading the property tells the order in force.
void DialogForm::numberTabOrders() {
  std::vector<std::vector<std::size_t>> siblingsByParent(components_.size() + 1);
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i].kindInfo().windowed) {
      siblingsByParent[static_cast<std::size_t>(components_[i].parent() + 1)].push_back(i);
    }
  }
  for (const std::vector<std::size_t>& siblings : siblingsByParent) {
    const std::vector<std::size_t> ordered = inTabOrder(components_, siblings);
    for (std::size_t place = 0; place < ordered.size(); ++place) {
      components_[ordered[place]].store(kTabOrder,
                                        DialogValue::integer(static_cast<std::int64_t>(place)));
    }
  }
}

int DialogForm::inheritedFrom(int index, std::string_view parentFlag) const {
  while (index != kOnForm) {
    const DialogComponent& component = components_[static_cast<std::size_t>(index)];
    if (!component.flag(parentFlag)) break;
    index = component.parent();
  }
  return index;
}

DialogComponent* DialogForm::find(std::string_view name) {
  const auto index = indexOf(name);
  return index ? &components_[*index] : nullptr;
}

const DialogComponent* DialogForm::find(std::string_view name) const {
  const auto index = indexOf(name);
  return index ? &components_[*index] : nullptr;
}

std::optional<std::size_t> DialogForm::indexOf(std::string_view name) const {
  if (name.empty()) return std::nullopt;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (equalsIgnoringAsciiCase(components_[i].name(), name)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> DialogForm::readProperty(std::string_view component,
                                                    std::string_view property) const {
  const DialogComponent* found = find(component);
  if (found == nullptr) return std::nullopt;
  return found->readText(property);
}

PropertyWrite DialogForm::writeProperty(std::string_view component, std::string_view property,
                                        std::string_view text) {
  const std::optional<std::size_t> index = indexOf(component);
  if (!index) return PropertyWrite::kMissing;
  DialogComponent& target = components_[*index];
  if (!equalsIgnoringAsciiCase(property, kTabOrder) || !target.kindInfo().windowed) {
    return target.writeText(property, text);
  }
  const std::optional<DialogValue> value = valueFromText(PropertyType::kInteger, text);
  if (!value || value->integerValue() < 0) return PropertyWrite::kRejected;
  std::vector<std::size_t> ordered = tabOrder(target.parent());
  std::erase(ordered, *index);
  const auto place =
      std::min<std::int64_t>(value->integerValue(), static_cast<std::int64_t>(ordered.size()));
  ordered.insert(ordered.begin() + place, *index);
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    components_[ordered[i]].store(kTabOrder, DialogValue::integer(static_cast<std::int64_t>(i)));
  }
  return PropertyWrite::kWritten;
}

}  // namespace brennic::ui

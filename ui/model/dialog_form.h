// The form model of one dialog: the form and its components with their kinds
// and properties, built from a stored definition. Rules, the binding pass and
// the view read and write it by property name; it holds no window handle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ui/files/dialog_definition.h"
#include "ui/model/control_kinds.h"
#include "ui/model/dialog_property_access.h"

namespace brennic::ui {

// DialogComponent::parent() of a component placed on the form itself.
inline constexpr int kOnForm = -1;

class DialogComponent {
 public:
  DialogComponent(ControlKind kind, std::string className, std::string name, int parent,
                  std::vector<DialogProperty> properties);

  ControlKind kind() const { return kind_; }
  const ControlKindInfo& kindInfo() const { return controlKindInfo(kind_); }
  const std::string& className() const { return className_; }
  const std::string& name() const { return name_; }
  // The index of the parent in DialogForm::components(), or kOnForm.
  int parent() const { return parent_; }
  // True when the refresh binds it: a kind that is bound, and not one of the
  // designer kit's components.
  bool bound() const { return kindInfo().bound; }

  const std::vector<DialogProperty>& storedProperties() const { return properties_; }
  // The stored value of a property (case-insensitive name), or nullptr.
  const DialogValue* storedValue(std::string_view property) const;
  // Stores a value, replacing a stored one.
  void store(std::string_view property, DialogValue value);

  // True when the kind publishes the property or the definition stores it.
  // "Items" and "Lines" name a list kind's string list.
  bool publishes(std::string_view property) const;
  // The property as text (property_text.h): the stored value, else the
  // kind's default; nothing when not published.
  std::optional<std::string> readText(std::string_view property) const;
  // Sets a property from text. A component's TabOrder is its place among
  // its siblings: write it through DialogForm, which moves the others.
  PropertyWrite writeText(std::string_view property, std::string_view text);

  // Typed reads of published properties: 0 / false / empty when not
  // published or not of that type.
  std::int64_t integer(std::string_view property) const;
  bool flag(std::string_view property) const;
  std::string text(std::string_view property) const;

  // The attributes the binding pass works with.
  std::string hint() const { return text("Hint"); }
  std::int64_t tag() const { return integer("Tag"); }
  // Caption or Text, whichever the kind shows; empty for other kinds.
  std::string displayText() const;
  void setDisplayText(std::string_view text);
  // The string list of list kinds (Items.Strings, Lines.Strings).
  std::vector<std::string> items() const;
  void setItems(const std::vector<std::string>& items);

  friend bool operator==(const DialogComponent&, const DialogComponent&) = default;

 private:
  std::string_view canonicalName(std::string_view property) const;
  const PublishedProperty* publishedProperty(std::string_view property) const;

  ControlKind kind_;
  std::string className_;
  std::string name_;
  int parent_;
  std::vector<DialogProperty> properties_;
};

class DialogForm final : public DialogPropertyAccess {
 public:
  // The model of a definition. Every component must be one of the control
  // classes or a designer component, controls may only sit on the form or
  // in a container, and names must be unique; otherwise DialogFormatError
  // names the source and the component's place.
  static DialogForm fromDefinition(const DialogObject& root, std::string_view source);
  // Reads a definition file (either form) and builds its model.
  static DialogForm load(const std::string& definitionFile);

  // The definition's file name (N.dfm): the owner of the dialog's templates
  // and translations.
  const std::string& source() const { return source_; }

  DialogComponent& form() { return form_; }
  const DialogComponent& form() const { return form_; }
  // Every component except the form, in component order (the order of the
  // definition, parents before their children).
  std::vector<DialogComponent>& components() { return components_; }
  const std::vector<DialogComponent>& components() const { return components_; }

  // A component by name (case-insensitive), not the form itself.
  DialogComponent* find(std::string_view name);
  const DialogComponent* find(std::string_view name) const;
  std::optional<std::size_t> indexOf(std::string_view name) const;

  // The dots per inch the definition was designed at, and the height of its
  // font's text then: the view scales by them.
  std::int64_t pixelsPerInch() const { return form_.integer("PixelsPerInch"); }
  std::int64_t textHeight() const { return form_.integer("TextHeight"); }

  // The windowed components on `parent` (an index, or kOnForm) in tab order:
  // by their TabOrder, those without one (or with one out of range or
  // taken) after them in component order.
  std::vector<std::size_t> tabOrder(int parent) const;

  // The component whose Font.* (or Color) applies to `index` (kOnForm for
  // the form): itself, or while ParentFont (ParentColor) is True, its parent.
  int fontSource(int index) const { return inheritedFrom(index, "ParentFont"); }
  int colorSource(int index) const { return inheritedFrom(index, "ParentColor"); }

  std::optional<std::string> readProperty(std::string_view component,
                                          std::string_view property) const override;
  PropertyWrite writeProperty(std::string_view component, std::string_view property,
                              std::string_view text) override;

  friend bool operator==(const DialogForm& a, const DialogForm& b) {
    return a.form_ == b.form_ && a.components_ == b.components_;
  }

 private:
  DialogForm(std::string source, DialogComponent form);
  // `names` holds the upper-cased names taken so far.
  void addChildren(const DialogObject& object, int parent, std::unordered_set<std::string>& names);
  void numberTabOrders();
  int inheritedFrom(int index, std::string_view parentFlag) const;

  std::string source_;
  DialogComponent form_;
  std::vector<DialogComponent> components_;
};

}  // namespace brennic::ui

// Shared checks of the dialog definition fuzz targets.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "ui/files/dialog_definition.h"
#include "ui/model/dialog_form.h"

namespace brennic::ui::fuzz {

// The text form cannot tell a wide string whose characters all lie below
// U+0100 from code-page bytes: writing it as text turns it into those bytes.
inline void narrowLatinWideStrings(DialogValue& value);

inline void narrowLatinWideStrings(std::vector<DialogProperty>& properties) {
  for (DialogProperty& property : properties) narrowLatinWideStrings(property.value);
}

inline void narrowLatinWideStrings(DialogValue& value) {
  switch (value.kind()) {
    case DialogValueKind::kWideString: {
      std::string bytes;
      for (char16_t unit : value.wideUnits()) {
        if (unit > 0xFF) return;
        bytes.push_back(static_cast<char>(unit));
      }
      value = DialogValue::string(std::move(bytes));
      return;
    }
    case DialogValueKind::kList:
      for (DialogValue& item : value.listItems()) narrowLatinWideStrings(item);
      return;
    case DialogValueKind::kCollection: {
      std::vector<DialogCollectionItem> items = value.collectionItems();
      for (DialogCollectionItem& item : items) narrowLatinWideStrings(item.properties);
      value = DialogValue::collection(std::move(items));
      return;
    }
    default:
      return;
  }
}

inline void narrowLatinWideStrings(DialogObject& object) {
  narrowLatinWideStrings(object.properties);
  for (DialogObject& child : object.children) narrowLatinWideStrings(child);
}

inline void check(bool condition) {
  if (!condition) std::abort();
}

// Both writers give definitions that read back as they were (the text one up
// to the narrowing above), and a model, when the definition makes one,
// answers every property of every component without failing.
inline void checkDefinition(const DialogObject& definition) {
  check(readDialogBinary(writeDialogBinary(definition), "b") == definition);
  DialogObject narrowed = definition;
  narrowLatinWideStrings(narrowed);
  check(readDialogText(writeDialogText(definition), "t") == narrowed);
  try {
    DialogForm form = DialogForm::fromDefinition(definition, "f.dfm");
    for (DialogComponent& component : form.components()) {
      // A write may store further properties: walk a copy of the names.
      std::vector<std::string> names;
      for (const DialogProperty& property : component.storedProperties()) {
        names.push_back(property.name);
      }
      for (const std::string& name : names) {
        const auto text = form.readProperty(component.name(), name);
        if (text && !component.name().empty()) form.writeProperty(component.name(), name, *text);
      }
      component.items();
      component.displayText();
    }
  } catch (const DialogFormatError&) {
  }
}

}  // namespace brennic::ui::fuzz

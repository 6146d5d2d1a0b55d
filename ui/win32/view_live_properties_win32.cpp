#include "ui/win32/view_live_properties_win32.h"

#include "script/text_case.h"
#include "ui/model/property_text.h"
#include "ui/win32/view_text_win32.h"

namespace brennic::ui {
namespace {

bool named(std::string_view property, std::string_view name) {
  return equalsIgnoringAsciiCase(property, name);
}

bool startsWith(std::string_view property, std::string_view prefix) {
  return property.size() >= prefix.size() &&
         equalsIgnoringAsciiCase(property.substr(0, prefix.size()), prefix);
}

std::string_view stateName(CheckState state) {
  switch (state) {
    case CheckState::kChecked:
      return "cbChecked";
    case CheckState::kGrayed:
      return "cbGrayed";
    case CheckState::kUnchecked:
      break;
  }
  return "cbUnchecked";
}

class LiveProperties final : public DialogPropertyAccess {
 public:
  explicit LiveProperties(ViewContext& view) : view_(view) {}

  std::optional<std::string> readProperty(std::string_view component,
                                          std::string_view property) const override {
    std::optional<std::string> stored = view_.model().readProperty(component, property);
    if (isForm(component)) {
      if (stored && named(property, "Caption")) return windowText(view_.formWindow());
      return stored ? stored : view_.model().form().readText(property);
    }
    if (!stored) return stored;
    ViewControl* control = view_.controlNamed(component);
    if (control == nullptr) return stored;
    if (std::optional<std::string> live = liveValue(*control, property)) return live;
    return stored;
  }

  PropertyWrite writeProperty(std::string_view component, std::string_view property,
                              std::string_view text) override {
    if (isForm(component)) {
      const PropertyWrite written = view_.model().form().writeText(property, text);
      if (written == PropertyWrite::kWritten && named(property, "Caption")) {
        setWindowText(view_.formWindow(), view_.model().form().text("Caption"));
      }
      return written;
    }
    const PropertyWrite written = view_.model().writeProperty(component, property, text);
    if (written != PropertyWrite::kWritten) return written;
    if (ViewControl* control = view_.controlNamed(component)) apply(*control, property);
    return written;
  }

 private:
  bool isForm(std::string_view component) const {
    return !view_.model().find(component) &&
           equalsIgnoringAsciiCase(component, view_.model().form().name());
  }

  static std::string boolText(bool value) { return value ? "True" : "False"; }

  // The value a window holds now, where the user or the system may have
  // changed it; nothing for what only the model knows.
  static std::optional<std::string> liveValue(ViewControl& control, std::string_view property) {
    const ControlKindInfo& info = control.component().kindInfo();
    if (named(property, "Enabled")) return boolText(control.enabled());
    if (named(property, "Visible")) return boolText(control.visible());
    if (auto* text = as<TextControl>(&control);
        text != nullptr && (named(property, "Text") || named(property, "Caption"))) {
      return text->text();
    }
    if (auto* text = as<TextControl>(&control); text != nullptr && named(property, "Lines")) {
      return text->text();
    }
    if (auto* check = as<CheckControl>(&control)) {
      if (named(property, "Checked")) return boolText(check->checked());
      if (named(property, "State")) return std::string(stateName(check->checkState()));
    }
    if (auto* list = as<ItemListControl>(&control)) {
      if (named(property, "ItemIndex")) return std::to_string(list->itemIndex());
      if (named(property, info.itemsProperty) || named(property, "Items")) {
        return joinLines(list->items());
      }
    }
    if (auto* range = as<RangeControl>(&control)) {
      if (named(property, "Position")) return std::to_string(range->position());
      if (named(property, "Min")) return std::to_string(range->minimum());
      if (named(property, "Max")) return std::to_string(range->maximum());
    }
    if (auto* edit = as<EditableControl>(&control)) {
      if (named(property, "ReadOnly")) return boolText(edit->readOnly());
      if (named(property, "MaxLength")) return std::to_string(edit->maxLength());
    }
    if (auto* folder = as<FolderControl>(&control);
        folder != nullptr && (named(property, "Directory") || named(property, "Path"))) {
      return folder->folder();
    }
    if (auto* files = as<FileListControl>(&control)) {
      if (named(property, "FileName")) return files->fileName();
      if (named(property, "Mask")) return files->mask();
    }
    return std::nullopt;
  }

  // Carries a property the model has just taken over to the window.
  void apply(ViewControl& control, std::string_view property) {
    const DialogComponent& c = control.component();
    const std::string value = c.readText(property).value_or("");
    if (named(property, "Enabled")) return control.setEnabled(c.flag("Enabled"));
    if (named(property, "Visible")) return control.setVisible(c.flag("Visible"));
    if (auto* text = as<TextControl>(&control);
        text != nullptr &&
        (named(property, "Text") || named(property, "Caption") || named(property, "Lines"))) {
      return text->setText(value);
    }
    if (auto* check = as<CheckControl>(&control)) {
      if (named(property, "Checked")) return check->setChecked(c.flag("Checked"));
      if (named(property, "State")) {
        const std::string state = c.text("State");
        return check->setCheckState(
            equalsIgnoringAsciiCase(state, "cbChecked")  ? CheckState::kChecked
            : equalsIgnoringAsciiCase(state, "cbGrayed") ? CheckState::kGrayed
                                                         : CheckState::kUnchecked);
      }
    }
    if (auto* list = as<ItemListControl>(&control)) {
      if (named(property, "ItemIndex"))
        return list->setItemIndex(static_cast<int>(c.integer("ItemIndex")));
      if (named(property, c.kindInfo().itemsProperty) || named(property, "Items")) {
        return list->setItems(c.items());
      }
    }
    if (auto* range = as<RangeControl>(&control)) {
      if (named(property, "Position")) return range->setPosition(c.integer("Position"));
      if (named(property, "Min") || named(property, "Max")) {
        return range->setRange(c.integer("Min"), c.integer("Max"));
      }
    }
    if (auto* edit = as<EditableControl>(&control)) {
      if (named(property, "ReadOnly")) return edit->setReadOnly(c.flag("ReadOnly"));
      if (named(property, "MaxLength")) return edit->setMaxLength(c.integer("MaxLength"));
    }
    if (auto* files = as<FileListControl>(&control)) {
      if (named(property, "Mask")) return files->setMask(value);
      if (named(property, "FileName")) {
        files->setFileName(value);
        return;
      }
    }
    if (auto* folder = as<FolderControl>(&control);
        folder != nullptr && (named(property, "Directory") || named(property, "Path"))) {
      folder->setFolder(value);
      return;
    }
    if (named(property, "Color") || startsWith(property, "Font.") ||
        named(property, "ParentFont") || named(property, "ParentColor")) {
      return restyle(control);
    }
    if (named(property, "Left") || named(property, "Top") || named(property, "Width") ||
        named(property, "Height") || named(property, "Align") || named(property, "Anchors")) {
      return relayout(control);
    }
  }

  // A font or colour reaches the children that take their parent's.
  void restyle(ViewControl& control) {
    control.applyStyle();
    const auto& components = view_.model().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (components[i].parent() != static_cast<int>(control.index())) continue;
      if (ViewControl* child = view_.controlAt(i)) restyle(*child);
    }
  }

  void relayout(ViewControl& control) {
    const int parent = control.component().parent();
    if (parent == kOnForm) {
      ::SendMessageW(view_.formWindow(), WM_SIZE, 0, 0);
    } else if (ViewControl* container = view_.controlAt(static_cast<std::size_t>(parent))) {
      view_.layoutChildrenOf(*container);
    }
  }

  ViewContext& view_;
};

}  // namespace

std::unique_ptr<DialogPropertyAccess> makeLiveProperties(ViewContext& view) {
  return std::make_unique<LiveProperties>(view);
}

}  // namespace brennic::ui

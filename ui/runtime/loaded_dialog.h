// One loaded wizard dialog of the runtime: the form model, its rules, its live
// surface and the state the form keeps between displays. Internal to the
// dialog runtime (ui/runtime/dialog_runtime.h).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "components/component_tree.h"
#include "script/handler_context.h"
#include "ui/model/dialog_form.h"
#include "ui/model/dialog_rules.h"
#include "ui/runtime/dialog_surface.h"

namespace brennic::ui {

// The events the binding pass wires to a control; UnbindDialog removes them.
enum WiredEvent : std::uint8_t {
  kWiredClick = 1u << 0,
  kWiredChange = 1u << 1,
  kWiredKeyUp = 1u << 2,
  kWiredMouseUp = 1u << 3,
  kWiredClickCheck = 1u << 4,
  kWiredPage = 1u << 5,  // an HTML page's links and meta refresh
};

// A tree view showing the components: its model, and the model's node behind
// each node of the view (the view lists them in display order).
struct ComponentTreeBinding {
  ComponentTree tree;
  std::vector<std::size_t> displayOrder;  // view node -> tree node
};

struct LoadedDialog {
  std::string key;  // upper-cased
  std::unique_ptr<DialogForm> form;
  std::vector<DialogRule> rules;
  std::unique_ptr<DialogEvents> events;
  std::unique_ptr<DialogSurface> surface;

  DialogResult modalResult = DialogResult::kWaiting;
  std::string resultName;  // the control that closed the dialog with a named result
  bool closeAllowed = false;
  bool notModal = false;
  bool installerRun = false;
  bool installerStarted = false;
  bool skipNextTick = false;
  bool inTimer = false;  // a timer's work is running; its next tick waits
  // The component a tree node or list item selected last (role texts).
  std::string selectedComponent;
  std::optional<ControlIndex> watchedMemo;
  std::optional<ControlIndex> watchedRichEdit;
  std::vector<std::uint8_t> wired;  // WiredEvent bits per control
  std::map<ControlIndex, ComponentTreeBinding> componentTrees;
  // A page's meta refresh: the page shown when it asked and the file to load.
  std::string refreshFromPage;
  std::string refreshToFile;
  ControlIndex refreshViewer = 0;

  [[nodiscard]] const std::string& owner() const { return form->source(); }
  [[nodiscard]] const DialogComponent& component(ControlIndex index) const {
    return form->components()[index];
  }
  [[nodiscard]] bool isWired(ControlIndex index, WiredEvent event) const {
    return (wired[index] & event) != 0;
  }
  void wire(ControlIndex index, std::uint8_t events) { wired[index] |= events; }
};

}  // namespace brennic::ui

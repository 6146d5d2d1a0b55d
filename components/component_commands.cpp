#include "components/component_commands.h"

#include <array>
#include <optional>
#include <string>

#include "components/component_lists.h"
#include "script/handler_context.h"
#include "script/integer_text.h"
#include "script/run_context.h"
#include "script/translated_parameter.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

constexpr int kNameSlot = 1;
constexpr int kDescriptionSlot = 2;

std::string componentName(const HandlerContext& context) {
  return translatedParameter(context, 1, kNameSlot);
}

bool flagParameter(const HandlerContext& context, int k) {
  return IsTrue(context.expandedParameter(k));
}

// 1 name, 2 selected (flag), 3 description. Creates the component or makes
// a deleted one visible again; never changes the state of one that exists.
void defineComponentCommand(HandlerContext& context) {
  ComponentLists& lists = componentListsOf(context);
  const std::string untranslated = context.expandedParameter(1);
  std::string name = untranslated;
  std::string description = context.expandedParameter(3);
  if (languageCurrent(context)) {
    name = context.expand(context.translate(untranslated, kNameSlot));
    description = context.expand(context.translate(description, kDescriptionSlot));
    // The authoring tool recorded the size under the untranslated name.
    const std::optional<std::int64_t> size = lists.sizeOf(untranslated);
    if (size && *size != 0) lists.appendSizeIfUnlisted(name, *size);
  }
  lists.define(name, flagParameter(context, 2), description);
}

// 1 name.
void deleteComponentCommand(HandlerContext& context) {
  componentListsOf(context).markDeleted(componentName(context));
}

// 1 name, 2 selected (flag); deleted, hidden and choice-disabled components
// too.
void setComponentStateCommand(HandlerContext& context) {
  componentListsOf(context).setState(componentName(context), flagParameter(context, 2));
}

// 1 name, 2 result variable (raw; empty: nothing): "TRUE" when the component
// exists, is not deleted and is selected, else "FALSE".
void getComponentStateCommand(HandlerContext& context) {
  const std::string result = context.parameter(2);
  if (result.empty()) return;
  context.setResult(result, BoolText(componentListsOf(context).isSelected(componentName(context))));
}

// 1 name, 2 size in bytes (expanded; not a 64-bit integer: nothing changes).
void setComponentSpaceCommand(HandlerContext& context) {
  const std::optional<std::int64_t> size = parseInteger64(context.expandedParameter(2));
  if (size) componentListsOf(context).setSize(componentName(context), *size);
}

// 1 name (empty: the space the selection needs beyond what is installed),
// 2 result variable (raw; empty: nothing): decimal bytes. A size line that is
// not a number is a runtime error.
void getComponentSpaceCommand(HandlerContext& context) {
  const std::string result = context.parameter(2);
  if (result.empty()) return;
  const ComponentLists& lists = componentListsOf(context);
  const std::string name = componentName(context);
  const std::optional<std::int64_t> size = name.empty() ? RequiredSpace(lists) : lists.sizeOf(name);
  if (!size) {
    HandlerContext::fail(name.empty()
                             ? "The required space cannot be computed from the component sizes"
                             : "The size of component '" + name + "' is not a number");
  }
  context.setResult(result, std::to_string(*size));
}

// 1 name, 2 allowed (flag).
void setComponentChoiceCommand(HandlerContext& context) {
  componentListsOf(context).setChoice(componentName(context), flagParameter(context, 2));
}

// 1 name, 2 visible (flag).
void setComponentVisibilityCommand(HandlerContext& context) {
  componentListsOf(context).setVisibility(componentName(context), flagParameter(context, 2));
}

constexpr std::array kCommands = {
    CommandEntry{"Define Component", defineComponentCommand},
    CommandEntry{"Delete Component", deleteComponentCommand},
    CommandEntry{"Set Component State", setComponentStateCommand},
    CommandEntry{"Get Component State", getComponentStateCommand},
    CommandEntry{"Set Component Space", setComponentSpaceCommand},
    CommandEntry{"Get Component Space", getComponentSpaceCommand},
    CommandEntry{"Set Component Choice", setComponentChoiceCommand},
    CommandEntry{"Set Component Visibility", setComponentVisibilityCommand},
};

}  // namespace

std::span<const CommandEntry> componentCommands() { return kCommands; }

ComponentLists& componentListsOf(const HandlerContext& context) {
  return context.run().state<ComponentLists>();
}

}  // namespace brennic

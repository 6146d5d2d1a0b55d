#pragma once
// The component commands: Define Component, Delete Component, Set Component
// State, Get Component State, Set Component Space, Get Component Space, Set
// Component Choice and Set Component Visibility.
//
// Every name (parameter 1) and the description of Define Component
// (parameter 3) are expanded and, while a translation language is current,
// translated and expanded again. Flags are expanded, then read as truth.

#include <span>

#include "script/dispatch_table.h"

namespace brennic {

class ComponentLists;
class HandlerContext;

std::span<const CommandEntry> componentCommands();

// The component lists of the run the handler's line belongs to: the one
// place that says where a run keeps them.
ComponentLists& componentListsOf(const HandlerContext& context);

}  // namespace brennic

#pragma once
// The bootstrap's steps against one run: the component lists, the property
// record and the cached instance data files.
#include <string>
#include <vector>

#include "instances/instance_bootstrap.h"

namespace brennic {

class RunContext;

// |componentSizes| are the script's size pairs; |baseName| the engine's file
// name without its extension, which names the instance's files. A damaged
// instance data file loads nothing. |run| must outlive the hooks.
BootstrapHooks runBootstrapHooks(RunContext& run, std::vector<std::string> componentSizes,
                                 std::string baseName);

}  // namespace brennic

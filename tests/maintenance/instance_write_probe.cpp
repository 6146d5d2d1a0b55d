// Rewrites an instance data file the way the instance cache does, so that a
// test can kill the process at any moment and check what is left.
//
//   instance_write_probe write PATH   rewrites PATH without end, each time
//                                     with the next counter value; prints
//                                     "ready" once the first write is done
//   instance_write_probe check PATH   "intact <counter>" or "damaged <why>"
#include <cstdio>
#include <string>

#include "components/component_lists.h"
#include "instances/instance_data.h"
#include "script/commands/remembered_variables.h"
#include "script/run_context.h"
#include "script/variable_manager.h"

namespace {

using namespace brennic;

constexpr std::string_view kContext = "Probe";

int writeForever(const std::string& path) {
  RunContext run;
  ComponentLists& lists = run.state<ComponentLists>();
  lists.definePredefined();
  lists.define("Main", true, "");
  RunInstanceVariables variables(run.variables(), run.state<RememberedVariables>(),
                                 std::string(kContext));
  variables.persist("COUNTER");
  variables.persist("PADDING");
  // Large enough that a write takes a while, so kills land inside writes.
  variables.set("PADDING", std::string(512 * 1024, 'x'));
  for (long counter = 1;; ++counter) {
    variables.set("COUNTER", std::to_string(counter));
    try {
      writeInstanceDataFile(path, lists, variables, "");
    } catch (const InstanceDataError& error) {
      std::printf("failed %s\n", error.what());
      return 1;
    }
    if (counter == 1) {
      std::printf("ready\n");
      std::fflush(stdout);
    }
  }
}

int check(const std::string& path) {
  RunContext run;
  RunInstanceVariables variables(run.variables(), run.state<RememberedVariables>(),
                                 std::string(kContext));
  try {
    if (!readInstanceDataFile(path, InstanceDataRead::kFull, run.state<ComponentLists>(),
                              variables)) {
      std::printf("damaged the file is missing\n");
      return 0;
    }
  } catch (const InstanceDataError& error) {
    std::printf("damaged %s\n", error.what());
    return 0;
  }
  std::printf("intact %s\n", GetVariable(run.variables(), "COUNTER").c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "write") return writeForever(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "check") return check(argv[2]);
  std::fprintf(stderr, "usage: instance_write_probe write|check PATH\n");
  return 2;
}

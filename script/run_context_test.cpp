#include "script/run_context.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "script/commands/mathematics.h"
#include "script/commands/remembered_variables.h"
#include "script/commands/variable_commands.h"
#include "script/dispatch_table.h"
#include "script/handler_context.h"
#include "script/host.h"
#include "script/interpreter.h"
#include "script/recording_progress_dialogs.h"
#include "script/script_builder.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

TEST(RunContext, StatesAreCreatedOnceAndDestroyedNewestFirst) {
  std::vector<int> destroyed;
  struct Tracked {
    std::vector<int>* log = nullptr;
    int id = 0;
    ~Tracked() {
      if (log != nullptr) log->push_back(id);
    }
  };
  struct Other {
    Tracked tracked;
  };
  {
    RunContext run;
    EXPECT_EQ(run.find<Tracked>(), nullptr);
    Tracked& first = run.emplace<Tracked>(&destroyed, 1);
    EXPECT_EQ(&run.state<Tracked>(), &first);
    EXPECT_EQ(run.find<Tracked>(), &first);
    EXPECT_THROW(run.emplace<Tracked>(&destroyed, 3), std::logic_error);
    run.state<Other>().tracked = Tracked{&destroyed, 2};
    destroyed.clear();  // the temporary above
  }
  EXPECT_EQ(destroyed, (std::vector<int>{2, 1}));
}

// Where both runs wait for each other, so that each is inside RunScript while
// the other one runs its lines.
class Meeting {
 public:
  // False when the other run did not arrive in time.
  bool arriveAndWait() {
    std::unique_lock lock(mutex_);
    ++arrived_;
    changed_.notify_all();
    return changed_.wait_for(lock, std::chrono::seconds(60), [this] { return arrived_ >= 2; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int arrived_ = 0;
};

// The run's way to the shared meeting point, handed over as per-run state.
struct MeetingPoint {
  Meeting* meeting = nullptr;
};

// "Meet": waits for the other run; a run that waits in vain fails its line.
void meetCommand(HandlerContext& context) {
  if (!context.run().state<MeetingPoint>().meeting->arriveAndWait()) {
    HandlerContext::fail("the other run did not arrive");
  }
}

constexpr CommandEntry kMeetCommand[] = {{"Meet", meetCommand}};

struct RunOutput {
  RunResult result;
  std::string own;
  std::string count;
  std::string random;
  bool seesTheOther = true;
  std::vector<std::string> remembered;
  std::vector<std::string> progress;
};

// The same script for both runs, told apart by |tag|: each sets variables of
// its own, seeds its own random generator, remembers its own name and shows
// its own progress, before and after meeting the other run.
RunOutput runTagged(const std::string& tag, const std::string& other, int multiplier,
                    Meeting& meeting) {
  const std::vector<ScriptLine> lines = {
      {"Set Variable", {"OWN", tag}},
      {"Set Variable", {"PROGRESS", "0"}},
      {"Set Variable", {"ONLY_" + tag + "$ZETH$ZETH$TRUE", tag}},
      {"Set Variable", {"COUNT", "0"}},
      {"Mathematics", {std::to_string(multiplier), "1", "13", "R"}},
      {"Mathematics", {"7", "", "14", "R"}},
      {"Label", {"LOOP"}},
      {"Mathematics", {"$COUNT$", "1", "0", "COUNT"}},
      {"Set Variable", {"PROGRESSTEXT", tag + " $COUNT$"}},
      {"If", {"COUNT", "0", "200", "FALSE"}},
      {"Meet", {}},
      {"End", {}},
      {"If", {"COUNT", "2", "399", "TRUE"}},
      {"GoTo Label", {"LOOP"}},
      {"End", {}},
      {"Mathematics", {"1000", "", "15", "R"}},
  };
  const CompiledScript script = buildScript(lines);
  DispatchTable dispatch;
  dispatch.add(variableCommands());
  dispatch.add(kMeetCommand);
  HeadlessHost host;
  InterpreterServices services;

  RunContext run;
  run.emplace<MeetingPoint>(&meeting);
  RunOutput output;
  RecordingProgressDialogs dialogs;
  run.state<ProgressDialogsLink>().dialogs = &dialogs;
  output.result = RunScript(script, run, dispatch, host, services, "x.msi");
  for (const RecordingProgressDialogs::Update& update : dialogs.updates) {
    output.progress.push_back(update.text);
  }
  output.own = GetVariable(run.variables(), "OWN");
  output.count = GetVariable(run.variables(), "COUNT");
  output.random = GetVariable(run.variables(), "R");
  output.seesTheOther = VariableExists(run.variables(), "ONLY_" + other);
  output.remembered = run.state<RememberedVariables>().names();
  return output;
}

TEST(RunContext, TwoRunsSideBySideSeeOnlyTheirOwnState) {
  Meeting meeting;
  RunOutput a;
  RunOutput b;
  std::thread first([&] { a = runTagged("A", "B", 3, meeting); });
  std::thread second([&] { b = runTagged("B", "A", 5, meeting); });
  first.join();
  second.join();

  for (const auto& [output, tag, random] : {std::tuple{&a, "A", "22"}, std::tuple{&b, "B", "36"}}) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(output->result.outcome, RunOutcome::kCompleted) << output->result.errorText;
    EXPECT_EQ(output->own, tag);
    EXPECT_EQ(output->count, "400");
    EXPECT_FALSE(output->seesTheOther);
    EXPECT_EQ(output->remembered, std::vector<std::string>{std::string("ONLY_") + tag});
    // Generator (m, 1), seed 7: x = 7m + 1, result x mod 1000.
    EXPECT_EQ(output->random, random);
    // Setting PROGRESS shows the empty text first, then every count.
    ASSERT_EQ(output->progress.size(), 401u);
    EXPECT_EQ(output->progress[0], "");
    for (std::size_t i = 1; i < output->progress.size(); ++i) {
      EXPECT_EQ(output->progress[i], std::string(tag) + " " + std::to_string(i));
    }
  }
}

}  // namespace
}  // namespace brennic

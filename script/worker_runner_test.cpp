// The worker runner with the headless host: the host's wait step stands in
// for the window message a user's click would be, so cancels happen on the
// waiting thread as in the engine. Workers that must stay busy wait on
// futures the test controls; nothing waits on time except the grace period
// under test, which is short here.
#include "script/worker_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "script/host.h"
#include "script/progress_dialogs.h"
#include "script/run_context.h"
#include "script/variable_manager.h"

namespace brennic {
namespace {

struct Gate {
  std::promise<void> opened;
  std::shared_future<void> open = opened.get_future().share();
};

class WorkerRunnerTest : public ::testing::Test {
 protected:
  RunContext run;
  HeadlessHost host;
  ProgressState& progress = run.state<ProgressState>();

  // The user's confirmed cancel as the first message of the wait; later
  // steps find the queue empty.
  bool clickCancelOnce() {
    if (progress.cancelFlag) return false;
    progress.cancelFlag = true;
    return true;
  }
};

TEST_F(WorkerRunnerTest, ACompletedWorkerHasPublishedIntoTheRun) {
  // The worker ends only after the wait took a step, so the step sees the
  // worker-active flag the dialog's timer reads.
  auto stepTaken = std::make_shared<Gate>();
  bool activeDuringWait = false;
  host.onWaitStep = [&] {
    if (host.workerWaitSteps > 1) return false;
    activeDuringWait = progress.workerActive;
    stepTaken->opened.set_value();
    return true;
  };
  const WorkerResult result = RunWorker(run, host, [stepTaken](WorkerControl& control) {
    control.publishProgress("Copying", 0, 100, 40);
    stepTaken->open.wait();
  });
  EXPECT_EQ(result.end, WorkerEnd::kCompleted);
  EXPECT_TRUE(result.errorText.empty());
  EXPECT_FALSE(result.stopRequested);
  EXPECT_TRUE(activeDuringWait);
  EXPECT_FALSE(progress.workerActive);
  EXPECT_GE(host.workerWaitSteps, 1);
  EXPECT_EQ(GetVariable(run.variables(), "ZETH_thProgressText"), "Copying");
  EXPECT_EQ(GetVariable(run.variables(), "ZETH_thProgress"), "40");
}

TEST_F(WorkerRunnerTest, WhatAWorkerThrowsBecomesAFailedResult) {
  struct Case {
    WorkerFunction work;
    std::string text;
  };
  const Case cases[] = {
      {[](WorkerControl&) { throw std::runtime_error("disk gone"); }, "disk gone"},
      {[](WorkerControl&) { throw 42; }, std::string(kWorkerUnknownErrorText)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const WorkerResult result = RunWorker(run, host, c.work);
    EXPECT_EQ(result.end, WorkerEnd::kFailed);
    EXPECT_EQ(result.errorText, c.text);
    EXPECT_FALSE(progress.workerActive);
  }
}

TEST_F(WorkerRunnerTest, ACancelDuringTheWaitAsksTheWorkerToStop) {
  host.onWaitStep = [this] { return clickCancelOnce(); };
  const WorkerResult result = RunWorker(run, host, [](WorkerControl& control) {
    while (!control.stopRequested()) std::this_thread::yield();
  });
  EXPECT_EQ(result.end, WorkerEnd::kCompleted);
  EXPECT_TRUE(result.stopRequested);
}

TEST_F(WorkerRunnerTest, AWaitThatDoesNotFollowCancelsWaitsForTheWorkersOwnEnd) {
  // The worker ends on the first wait step after the cancel; a stop request
  // would have ended it at once.
  auto release = std::make_shared<Gate>();
  auto stopSeen = std::make_shared<std::atomic<bool>>(false);
  bool released = false;
  host.onWaitStep = [&] {
    if (clickCancelOnce()) return true;
    if (released) return false;
    released = true;
    release->opened.set_value();
    return true;
  };
  Worker worker(
      [release, stopSeen](WorkerControl& control) {
        release->open.wait();
        *stopSeen = control.stopRequested();
      },
      &run.variables());
  WaitSettings settings;
  settings.followsCancel = false;
  settings.graceAfterCancel = std::chrono::milliseconds{0};
  const WorkerResult result = WaitForWorker(worker, host, progress, settings);
  EXPECT_EQ(result.end, WorkerEnd::kCompleted);
  EXPECT_FALSE(result.stopRequested);
  EXPECT_FALSE(*stopSeen);
  EXPECT_TRUE(progress.cancelFlag);
}

TEST_F(WorkerRunnerTest, ACancelStandingBeforeTheWorkStartsStopsItBeforeItsFirstStep) {
  progress.cancelFlag = true;
  auto stoppedAtStart = std::make_shared<std::atomic<bool>>(false);
  const WorkerResult result = RunWorker(run, host, [stoppedAtStart](WorkerControl& control) {
    *stoppedAtStart = control.stopRequested();
  });
  EXPECT_TRUE(result.stopRequested);
  EXPECT_TRUE(*stoppedAtStart);
}

TEST_F(WorkerRunnerTest, AWorkerThatIgnoresTheCancelIsAbandonedAndCutOff) {
  auto release = std::make_shared<Gate>();
  auto finished = std::make_shared<Gate>();
  host.onWaitStep = [this] { return clickCancelOnce(); };
  constexpr std::chrono::milliseconds kGrace{50};
  const auto start = std::chrono::steady_clock::now();
  const WorkerResult result = RunWorker(
      run, host,
      [release, finished](WorkerControl& control) {
        release->open.wait();
        control.publishProgress("too late", 0, 100, 99);
        finished->opened.set_value();
      },
      kGrace);
  EXPECT_GE(std::chrono::steady_clock::now() - start, kGrace);
  EXPECT_EQ(result.end, WorkerEnd::kAbandoned);
  EXPECT_EQ(result.errorText, kWorkerAbandonedText);
  EXPECT_TRUE(result.stopRequested);
  EXPECT_FALSE(progress.workerActive);

  // The worker runs on to its own end but no longer reaches the store.
  release->opened.set_value();
  finished->open.wait();
  EXPECT_NE(GetVariable(run.variables(), "ZETH_thProgressText"), "too late");
}

TEST_F(WorkerRunnerTest, ASilentRunWaitsWithoutHandlingMessages) {
  run.variables().setSilent(true);
  auto release = std::make_shared<Gate>();
  std::thread releaser([release] { release->opened.set_value(); });
  const WorkerResult result =
      RunWorker(run, host, [release](WorkerControl&) { release->open.wait(); });
  releaser.join();
  EXPECT_EQ(result.end, WorkerEnd::kCompleted);
  EXPECT_EQ(host.workerWaitSteps, 0);
}

TEST(Worker, AWakeUpEndsAWaitWhileTheWorkerRuns) {
  auto woken = std::make_shared<Gate>();
  auto release = std::make_shared<Gate>();
  Worker worker(
      [woken, release](WorkerControl& control) {
        control.wake();
        woken->opened.set_value();
        release->open.wait();
      },
      nullptr);
  woken->open.wait();
  worker.waitFor(std::nullopt);  // returns on the wake-up alone
  EXPECT_FALSE(worker.ended());
  release->opened.set_value();
  while (!worker.ended()) worker.waitFor(std::nullopt);
  EXPECT_EQ(worker.result().end, WorkerEnd::kCompleted);
}

TEST(Worker, DroppingARunningWorkerAbandonsIt) {
  TVariableManager store;
  auto release = std::make_shared<Gate>();
  auto finished = std::make_shared<Gate>();
  {
    Worker worker(
        [release, finished](WorkerControl& control) {
          release->open.wait();
          EXPECT_TRUE(control.stopRequested());
          control.publishProgress("too late", 0, 100, 1);
          finished->opened.set_value();
        },
        &store);
  }
  release->opened.set_value();
  finished->open.wait();
  EXPECT_FALSE(VariableExists(store, "ZETH_thProgressText"));
}

}  // namespace
}  // namespace brennic

// Delayed calls and resumable timed steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"

using namespace engine;

namespace {
constexpr float kStep = 1 / 60.f;
struct Host : Component {};

struct RoutineFixture : ::testing::Test {
  void SetUp() override {
    host = scene.CreateObject("host")->AddComponent<Host>();
    scene.Boot();
  }
  void Run(float seconds) {
    // Adding half before the cast rounds to the nearest whole number of ticks, so a product that
    // falls just under it loses no frame: 0.25 s gives 15.5, cut to 15 ticks.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) scene.Tick(kStep);
  }
  Scene scene;
  Host* host = nullptr;
  std::vector<std::string> log;
};

// The coroutine frame keeps these parameters as references across its waits, so the log and the
// scene must outlive it.
Routine Steps(std::vector<std::string>& log, Scene& scene) {
  log.push_back("begin");
  co_await NextFrame();
  log.push_back("frame " + std::to_string(scene.clock().frameCount()));
  co_await WaitSeconds(0.5f);
  log.push_back("half");
  co_await EndOfFrame();
  log.push_back("end of frame");
}

Routine Forever(int& count) {
  for (;;) {
    ++count;
    co_await WaitSeconds(0.1f);
  }
}
}  // namespace

TEST_F(RoutineFixture, DelayedCallsRunInDueOrderAndCancelledOnesNever) {
  host->Invoke("late", 0.3f, [&] { log.push_back("late"); });
  host->Invoke("early", 0.1f, [&] { log.push_back("early"); });
  // Due at the same 0.1 s as "early", so the expected log also shows that ties run in the order
  // they were made.
  host->Invoke("same", 0.1f, [&] { log.push_back("same"); });
  host->Invoke("gone", 0.2f, [&] { log.push_back("gone"); });
  host->CancelInvoke("gone");
  EXPECT_TRUE(host->IsInvoking("late"));
  EXPECT_FALSE(host->IsInvoking("gone"));
  Run(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "same", "late"}));
  EXPECT_FALSE(host->IsInvoking("late"));
}

TEST_F(RoutineFixture, TimedStepRunsToItsFirstWaitAtOnceThenByFramesAndSeconds) {
  host->StartCoroutine(Steps(log, scene));
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  scene.Tick(kStep);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "frame 1");
  // 27 ticks, about 0.45 s of the half second. The six ticks of the next run carry it past 0.5 s
  // and through the end-of-frame step.
  Run(0.45f);
  EXPECT_EQ(log.size(), 2u);
  Run(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame 1", "half", "end of frame"}));
  EXPECT_EQ(scene.scheduler().runningCount(), 0u);
}

TEST_F(RoutineFixture, StoppedTimedStepNeverResumes) {
  int count = 0;
  const RoutineHandle h = host->StartCoroutine(Forever(count));
  Run(0.25f);
  const int before = count;
  // One count comes at the start and one after each 0.1 s wait, so at 0, about 0.1 and about 0.2
  // s.
  EXPECT_GE(before, 3);
  host->StopCoroutine(h);
  EXPECT_FALSE(scene.scheduler().IsRunning(h));
  Run(1);
  EXPECT_EQ(count, before);
}

TEST_F(RoutineFixture, DeactivatingTheObjectStopsItsTimedStepsButNotItsDelayedCalls) {
  int count = 0;
  host->StartCoroutine(Forever(count));
  bool called = false;
  host->Invoke("x", 0.2f, [&] { called = true; });
  host->gameObject()->SetActive(false);
  const int before = count;
  Run(0.5f);
  EXPECT_EQ(count, before);
  EXPECT_TRUE(called);
  // Starting on an inactive object gives back the handle 0.
  EXPECT_EQ(host->StartCoroutine(Forever(count)), 0u);
}

TEST_F(RoutineFixture, WaitUntilResumesOnTheFirstFrameItHolds) {
  bool ready = false;
  // State comes in as parameters, not captures: a coroutine frame holds its parameters, while
  // captures stay in the closure object, which the frame does not keep alive.
  auto waiter = [](bool& r, std::vector<std::string>& l) -> Routine {
    co_await WaitUntil([&r] { return r; });
    l.push_back("ready");
  };
  host->StartCoroutine(waiter(ready, log));
  Run(0.2f);
  EXPECT_TRUE(log.empty());
  ready = true;
  scene.Tick(kStep);
  EXPECT_EQ(log, (std::vector<std::string>{"ready"}));
}

#include "platform/backend/Worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using engine::Worker;
using namespace std::chrono_literals;

namespace {

// Ends a worker while its first job still runs and `queued` more wait behind it; returns how
// many of those ran.
int RunAfterStop(Worker::Budget budget, int queued, std::chrono::milliseconds each) {
  std::atomic<int> ran{0};
  std::atomic<bool> started{false};
  {
    Worker worker(budget);
    worker.Push([&] {
      started = true;
      std::this_thread::sleep_for(20ms);
    });
    for (int i = 0; i < queued; ++i)
      worker.Push([&] {
        std::this_thread::sleep_for(each);
        ++ran;
      });
    while (!started) std::this_thread::yield();
  }
  return ran;
}

}  // namespace

// A closing game still sends its last writes, but a backend that hangs cannot hold the exit.
TEST(Worker, EndingRunsQueuedJobsWithinItsDrainBudget) {
  EXPECT_EQ(RunAfterStop(Worker::Budget::zero(), 3, 0ms), 0);
  EXPECT_EQ(RunAfterStop(Worker::kDrainAll, 3, 0ms), 3);
  EXPECT_EQ(RunAfterStop(std::chrono::seconds(5), 3, 1ms), 3);
  // Each job takes 50 ms and the budget is 120 ms: a few start (none on a very slow machine),
  // never all twenty.
  EXPECT_LT(RunAfterStop(std::chrono::milliseconds(120), 20, 50ms), 10);
}

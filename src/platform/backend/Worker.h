#pragma once
// One thread that runs jobs in the order given, off the main thread (a backend transport's
// requests). Ending it finishes the job in hand, then runs what is still queued for as long as its
// drain budget allows and drops the rest: a player's last writes still reach a live backend when the
// game closes, and a dead one cannot hold the exit for more than the budget (plus the job in hand).
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class Worker {
 public:
  using Budget = std::chrono::steady_clock::duration;
  static constexpr Budget kDrainAll = Budget::max();
  explicit Worker(Budget drainBudget = Budget::zero());
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void Push(std::function<void()> job);
  // Blocks until every job pushed so far has run (a headless run's frames stay reproducible).
  void WaitIdle();

 private:
  void Loop();
  std::mutex m_Mutex;
  std::condition_variable m_Wake, m_Idle;
  std::deque<std::function<void()>> m_Jobs;
  bool m_Busy = false;
  bool m_Stop = false;
  Budget m_DrainBudget;
  std::chrono::steady_clock::time_point m_DrainUntil = std::chrono::steady_clock::time_point::max();
  std::thread m_Thread;
};

}  // namespace engine

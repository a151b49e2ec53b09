#pragma once
// One thread that runs jobs in the order given, off the main thread (a backend transport's
// requests). Ending it finishes the job in hand and drops those still queued, or, made with
// `finishQueued`, runs them all first (for jobs that end quickly, like local writes).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class Worker {
 public:
  explicit Worker(bool finishQueued = false);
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
  bool m_FinishQueued = false;
  std::thread m_Thread;
};

}  // namespace engine

#pragma once
// A bounded pool for round replays: `workers` threads take the checks in turn, at most `queue`
// wait for one, and a check beyond that is refused at once rather than left to pile up.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "server/core/RoundCheck.h"

namespace vorrel::server {

class ReplayPool {
 public:
  ReplayPool(int workers, int queue);
  ~ReplayPool();
  ReplayPool(const ReplayPool&) = delete;
  ReplayPool& operator=(const ReplayPool&) = delete;

  // Runs `check` on a worker and waits for it; nullopt when the queue is full.
  std::optional<RoundVerdict> Run(std::function<RoundVerdict()> check);

 private:
  void Work();
  const size_t m_QueueLimit;
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::deque<std::packaged_task<RoundVerdict()>> m_Queue;
  size_t m_Busy = 0;  // checks running
  bool m_Stop = false;
  std::vector<std::thread> m_Threads;
};

}  // namespace vorrel::server

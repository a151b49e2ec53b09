/*
 * Callers block in Run while a fixed set of threads executes their checks. One mutex guards the
 * queue, the busy count and the stop flag, and a future carries each result or exception back.
 */
#include "server/core/ReplayPool.h"

#include <algorithm>

namespace vorrel::server {

ReplayPool::ReplayPool(int workers, int queue) : m_QueueLimit(static_cast<size_t>(std::max(queue, 0))) {
  for (int i = 0; i < std::max(workers, 1); ++i) m_Threads.emplace_back([this] { Work(); });
}

ReplayPool::~ReplayPool() {
  {
    std::lock_guard lock(m_Mutex);
    m_Stop = true;
  }
  m_Wake.notify_all();
  for (std::thread& t : m_Threads) t.join();
}

std::optional<RoundVerdict> ReplayPool::Run(std::function<RoundVerdict()> check) {
  std::packaged_task<RoundVerdict()> task(std::move(check));
  std::future<RoundVerdict> result = task.get_future();
  {
    std::lock_guard lock(m_Mutex);
    // Running and waiting checks count together: with 2 threads and a queue of 3, a sixth check is
    // refused while five are in hand.
    if (m_Queue.size() + m_Busy >= m_QueueLimit + m_Threads.size()) return std::nullopt;
    m_Queue.push_back(std::move(task));
  }
  m_Wake.notify_one();
  return result.get();
}

void ReplayPool::Work() {
  for (;;) {
    std::packaged_task<RoundVerdict()> task;
    {
      std::unique_lock lock(m_Mutex);
      m_Wake.wait(lock, [this] { return m_Stop || !m_Queue.empty(); });
      // Stopping alone does not end a worker: queued checks run first, so their callers still get
      // a verdict.
      if (m_Queue.empty()) return;
      task = std::move(m_Queue.front());
      m_Queue.pop_front();
      ++m_Busy;
    }
    task();
    std::lock_guard lock(m_Mutex);
    --m_Busy;
  }
}

}  // namespace vorrel::server

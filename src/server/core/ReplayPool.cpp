/*
 * Runs checks on a fixed set of threads while each caller blocks for its own result. Run queues a
 * packaged task and waits on its future; the Work threads choose jobs through Next, run them
 * outside the lock and then update the account's share. One mutex guards the queue, the shares and
 * the counters.
 */
#include "server/core/ReplayPool.h"

#include <algorithm>

namespace vorrel::server {

ReplayPool::ReplayPool(int workers, int queue, int perAccount)
    : m_QueueLimit(static_cast<size_t>(std::max(queue, 0))), m_PerAccount(std::max(perAccount, 0)) {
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

std::optional<RoundVerdict> ReplayPool::Run(int64_t account, std::function<RoundVerdict()> check) {
  std::packaged_task<RoundVerdict()> task(std::move(check));
  std::future<RoundVerdict> result = task.get_future();
  {
    std::lock_guard lock(m_Mutex);
    // Running and queued checks count together: with 2 workers and a queue of 3, a sixth check is
    // refused.
    if (m_Queue.size() + m_Busy >= m_QueueLimit + m_Threads.size()) return std::nullopt;
    Share& share = m_Shares[account];
    if (share.running + share.waiting >= 1 + m_PerAccount) return std::nullopt;  // a share is never empty here
    ++share.waiting;
    m_Queue.push_back({account, std::move(task)});
  }
  m_Wake.notify_all();
  return result.get();
}

// Needs m_Mutex held, and the iterator is good only until the queue changes.
std::deque<ReplayPool::Job>::iterator ReplayPool::Next() {
  auto best = m_Queue.end();
  uint64_t bestStart = 0;
  for (auto it = m_Queue.begin(); it != m_Queue.end(); ++it) {
    const Share& share = m_Shares[it->account];
    if (share.running > 0) continue;
    if (best == m_Queue.end() || share.lastStart < bestStart) {
      best = it;
      bestStart = share.lastStart;
    }
  }
  return best;
}

void ReplayPool::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(m_Mutex);
      auto next = m_Queue.end();
      m_Wake.wait(lock, [&] {
        next = Next();
        return next != m_Queue.end() || (m_Stop && m_Queue.empty());
      });
      // Reached only on a stop with an empty queue, so checks already queued still run before the
      // destructor's joins finish.
      if (next == m_Queue.end()) return;
      job = std::move(*next);
      m_Queue.erase(next);
      Share& share = m_Shares[job.account];
      --share.waiting;
      ++share.running;
      share.lastStart = ++m_Starts;
      ++m_Busy;
    }
    // An exception from the check goes into the future and is thrown again in Run, not on this
    // thread.
    job.task();
    {
      std::lock_guard lock(m_Mutex);
      --m_Busy;
      Share& share = m_Shares[job.account];
      --share.running;
      if (share.running == 0 && share.waiting == 0) m_Shares.erase(job.account);
    }
    m_Wake.notify_all();  // the account's next check may run now
  }
}

}  // namespace vorrel::server

#pragma once
// A bounded pool for round replays: `workers` threads take the checks in turn, at most `queue`
// wait for one, and a check beyond that is refused at once rather than left to pile up. Each
// account has a share: at most one of its checks runs at a time and at most `perAccount` more
// wait, so one account's flood cannot take the workers or the queue from everybody else. A free
// worker takes the waiting check of the account whose last check started longest ago.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/core/RoundCheck.h"

namespace vorrel::server {

class ReplayPool {
 public:
  ReplayPool(int workers, int queue, int perAccount);
  ~ReplayPool();
  ReplayPool(const ReplayPool&) = delete;
  ReplayPool& operator=(const ReplayPool&) = delete;

  // Runs `check` for `account` on a worker and waits for it; nullopt when the queue or the
  // account's share of it is full.
  std::optional<RoundVerdict> Run(int64_t account, std::function<RoundVerdict()> check);

 private:
  struct Job {
    int64_t account;
    std::packaged_task<RoundVerdict()> task;
  };
  struct Share {
    int running = 0, waiting = 0;
    uint64_t lastStart = 0;  // the pool's start count when its last check began (0: never)
  };
  void Work();
  // The queued job a free worker takes next, or the queue's end when every waiting account runs one.
  std::deque<Job>::iterator Next();
  const size_t m_QueueLimit;
  const int m_PerAccount;
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::deque<Job> m_Queue;
  std::unordered_map<int64_t, Share> m_Shares;  // accounts with a check running or waiting
  uint64_t m_Starts = 0;
  size_t m_Busy = 0;  // checks running
  bool m_Stop = false;
  std::vector<std::thread> m_Threads;
};

}  // namespace vorrel::server

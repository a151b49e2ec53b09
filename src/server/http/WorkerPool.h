#pragma once
// Threads for the calls that wait on storage (or on Redis): a fixed number of them and a
// bounded queue, so that a flood is refused at once instead of queueing without end.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vorrel::server::http {

class WorkerPool {
 public:
  WorkerPool(int threads, size_t queueLimit);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // A task's work, returning what to run once its place in the pool is free again (handing
  // the result on): a caller answered by it can submit again at once.
  using Task = std::function<std::function<void()>()>;
  // False when every worker is busy and `queueLimit` tasks already wait.
  bool TrySubmit(Task task);
  // Runs every task already taken, then joins the threads.
  void Stop();

 private:
  void Work();
  std::mutex m_Mutex;
  std::condition_variable m_Ready;
  std::deque<Task> m_Queue;
  std::vector<std::thread> m_Threads;
  size_t m_QueueLimit;
  size_t m_Taken = 0;  // queued or running
  bool m_Stopping = false;
};

}  // namespace vorrel::server::http

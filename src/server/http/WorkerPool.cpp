/*
 * Runs submitted tasks on a fixed set of threads and refuses those beyond its limit. m_Mutex
 * guards the queue, the count and the stop flag. Tasks and their follow-ups run with it released,
 * so they may call TrySubmit themselves.
 */
#include "server/http/WorkerPool.h"

namespace vorrel::server::http {

WorkerPool::WorkerPool(int threads, size_t queueLimit) : m_QueueLimit(queueLimit) {
  for (int i = 0; i < threads; ++i) m_Threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() { Stop(); }

bool WorkerPool::TrySubmit(Task task) {
  {
    std::lock_guard lock(m_Mutex);
    // With 64 threads and a queue limit of 1024, a task is refused while 1088 are taken.
    if (m_Stopping || m_Taken >= m_Threads.size() + m_QueueLimit) return false;
    ++m_Taken;
    m_Queue.push_back(std::move(task));
  }
  m_Ready.notify_one();
  return true;
}

void WorkerPool::Work() {
  std::unique_lock lock(m_Mutex);
  for (;;) {
    m_Ready.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
    if (m_Queue.empty()) return;  // stopping, nothing left
    auto task = std::move(m_Queue.front());
    m_Queue.pop_front();
    lock.unlock();
    auto then = task();
    task = nullptr;  // whatever it holds goes before the next wait
    lock.lock();
    --m_Taken;
    lock.unlock();
    if (then) then();
    then = nullptr;
    lock.lock();
  }
}

void WorkerPool::Stop() {
  {
    std::lock_guard lock(m_Mutex);
    m_Stopping = true;
  }
  m_Ready.notify_all();
  // A second call finds no threads left to join. Stop must not run on a worker, which would be
  // joining itself.
  for (auto& t : m_Threads)
    if (t.joinable()) t.join();
  m_Threads.clear();
}

}  // namespace vorrel::server::http

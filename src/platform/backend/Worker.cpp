/*
 * Runs queued jobs one after another on a single thread, with one mutex guarding the queue and the
 * flags. Push wakes Loop, which takes the front job, and WaitIdle sleeps until the queue is empty
 * and no job is in hand. The destructor sets the stop flag and the deadline, then joins.
 */
#include "platform/backend/Worker.h"

namespace engine {

// The thread is the last member, so Loop starts only once the state it uses is initialised.
Worker::Worker(Budget drainBudget) : m_DrainBudget(drainBudget), m_Thread([this] { Loop(); }) {}

Worker::~Worker() {
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Stop = true;
    const auto now = std::chrono::steady_clock::now();
    // Adding the maximum duration to the current time would overflow; for kDrainAll the deadline
    // keeps its default, the latest time point.
    if (m_DrainBudget != kDrainAll) m_DrainUntil = now + m_DrainBudget;
  }
  m_Wake.notify_all();
  m_Thread.join();
}

void Worker::Push(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Jobs.push_back(std::move(job));
  }
  m_Wake.notify_one();
}

void Worker::WaitIdle() {
  std::unique_lock<std::mutex> lock(m_Mutex);
  m_Idle.wait(lock, [this] { return m_Stop || (m_Jobs.empty() && !m_Busy); });
}

void Worker::Loop() {
  std::unique_lock<std::mutex> lock(m_Mutex);
  for (;;) {
    m_Wake.wait(lock, [this] { return m_Stop || !m_Jobs.empty(); });
    if (m_Stop && std::chrono::steady_clock::now() >= m_DrainUntil) m_Jobs.clear();  // budget spent
    if (m_Jobs.empty()) break;  // stopped, nothing left to run
    std::function<void()> job = std::move(m_Jobs.front());
    m_Jobs.pop_front();
    m_Busy = true;
    // Jobs run unlocked, so one may push another.
    lock.unlock();
    job();
    // Frees what the job captured before the worker counts as idle, and outside the lock in case a
    // destructor calls Push.
    job = nullptr;
    lock.lock();
    m_Busy = false;
    if (m_Jobs.empty()) m_Idle.notify_all();
  }
  m_Idle.notify_all();
}

}  // namespace engine

#pragma once
// Replies of the outside services arrive here and run on the main thread at the start of the
// next frame. Posting is safe from any thread; draining happens only on the main thread.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  void Post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Pending.push_back(std::move(fn));
  }
  // Runs what was posted before the call; what those calls post runs next frame.
  void Drain() {
    std::vector<std::function<void()>> now;
    {
      std::lock_guard<std::mutex> lock(m_Mutex);
      now.swap(m_Pending);
    }
    for (auto& fn : now) fn();
  }
  bool Empty() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Pending.empty();
  }

 private:
  std::mutex m_Mutex;
  std::vector<std::function<void()>> m_Pending;
};

}  // namespace engine

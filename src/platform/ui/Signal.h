#pragma once
// A list of listeners a control calls (a button's onClick, a toggle's onValueChanged).
// Listeners run in the order added. One may add or remove listeners while it runs: the call goes
// to the listeners the list held when it began.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;
  void AddListener(Listener fn) { m_Listeners.push_back(std::move(fn)); }
  void RemoveAllListeners() { m_Listeners.clear(); }
  size_t listenerCount() const { return m_Listeners.size(); }
  void Invoke(Args... args) const {
    const std::vector<Listener> due = m_Listeners;
    for (const Listener& fn : due)
      if (fn) fn(args...);
  }

 private:
  std::vector<Listener> m_Listeners;
};

}  // namespace engine

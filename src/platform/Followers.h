#pragma once
// The followers of a model's announcements. Following lasts as long as the Following handle (or
// until the followers are gone, whichever ends first); a follower may start or stop following
// from inside an announcement, and one that stopped is not told again.
//
//   engine::Followers<const Counts&> m_Followers;
//   Following Follow(Follower f) { return m_Followers.Add(std::move(f)); }
//   m_Followers.Tell(counts);
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Followers {
  struct Entry;

 public:
  using Follower = std::function<void(Args...)>;

  class Following {
   public:
    Following() = default;
    Following(Following&&) noexcept = default;
    Following& operator=(Following&& other) noexcept {
      if (this != &other) {
        Stop();
        m_Entry = std::move(other.m_Entry);
      }
      return *this;
    }
    Following(const Following&) = delete;
    Following& operator=(const Following&) = delete;
    ~Following() { Stop(); }
    // Only marked: the follower may be the one running now; it is dropped at the next announcement.
    void Stop() {
      if (auto entry = m_Entry.lock()) entry->stopped = true;
      m_Entry.reset();
    }

   private:
    friend class Followers;
    std::weak_ptr<Entry> m_Entry;
  };

  [[nodiscard]] Following Add(Follower follower) {
    auto entry = std::make_shared<Entry>();
    entry->follower = std::move(follower);
    m_Entries.push_back(entry);
    Following following;
    following.m_Entry = entry;
    return following;
  }

  void Tell(Args... args) {
    std::erase_if(m_Entries, [](const auto& entry) { return entry->stopped; });
    // A copy: a follower may start or stop following while it is told.
    const auto entries = m_Entries;
    for (const auto& entry : entries)
      if (!entry->stopped && entry->follower) entry->follower(args...);
  }

 private:
  struct Entry {
    Follower follower;
    bool stopped = false;
  };
  std::vector<std::shared_ptr<Entry>> m_Entries;
};

}  // namespace engine

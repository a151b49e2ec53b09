#include "data/Wallet.h"

#include <algorithm>

#include "data/GameData.h"

struct Wallet::Following::Entry {
  Wallet::Follower follower;
  bool stopped = false;
};

Wallet::Following& Wallet::Following::operator=(Following&& other) noexcept {
  if (this != &other) {
    Stop();
    m_Entry = std::move(other.m_Entry);
  }
  return *this;
}

Wallet::Following::~Following() { Stop(); }

void Wallet::Following::Stop() {
  // Only marked: the follower may be the one running now; the wallet drops it at its next change.
  if (auto entry = m_Entry.lock()) entry->stopped = true;
  m_Entry.reset();
}

Wallet::Counts Wallet::counts() const {
  return {m_Data.coin.GetInt(), m_Data.hammer.GetInt(), m_Data.changer.GetInt()};
}

void Wallet::Add(int coins, int hammers, int changers) {
  m_Data.coin.AddInt(coins);
  m_Data.hammer.AddInt(hammers);
  m_Data.changer.AddInt(changers);
  Announce();
}

void Wallet::Set(std::optional<int> coins, std::optional<int> hammers, std::optional<int> changers) {
  if (coins) m_Data.coin.SetInt(*coins);
  if (hammers) m_Data.hammer.SetInt(*hammers);
  if (changers) m_Data.changer.SetInt(*changers);
  Announce();
}

void Wallet::Announce() {
  std::erase_if(m_Followers, [](const auto& entry) { return entry->stopped; });
  const Counts now = counts();
  // A copy: a follower may start or stop following while it is told.
  const auto followers = m_Followers;
  for (const auto& entry : followers)
    if (!entry->stopped && entry->follower) entry->follower(now);
}

Wallet::Following Wallet::Follow(Follower follower) {
  auto entry = std::make_shared<Following::Entry>();
  entry->follower = std::move(follower);
  m_Followers.push_back(entry);
  Following following;
  following.m_Entry = entry;
  return following;
}

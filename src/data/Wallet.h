#pragma once
// The player's coins, hammers and number changers: the three counters of the stored game data,
// changed only here and announced to whoever follows them (the screens' coin labels). The economy
// (BackendManager) is the one writer in play; the server's totals at login, a loaded save and the
// set-ups of the tools write through Set. Every change, and every load, is announced once, after
// the counters hold their new values; a follower may stop following from its own announcement.
#include <optional>

#include "platform/Followers.h"

struct GameData;

class Wallet {
 public:
  struct Counts {
    int coins = 0, hammers = 0, changers = 0;
  };
  using Followers = engine::Followers<const Counts&>;
  using Follower = Followers::Follower;
  // Following lasts as long as this handle (or until the wallet is gone, whichever ends first).
  using Following = Followers::Following;

  explicit Wallet(GameData& data) : m_Data(data) {}

  Counts counts() const;
  int coins() const { return counts().coins; }

  // Adds to each counter (a negative amount spends; the caller checked the balance).
  void Add(int coins, int hammers, int changers);
  // Replaces the counters given, keeps the others.
  void Set(std::optional<int> coins, std::optional<int> hammers, std::optional<int> changers);
  // The stored record was replaced as a whole (a load): tells the followers its counts.
  void Announce();

  [[nodiscard]] Following Follow(Follower follower) { return m_Followers.Add(std::move(follower)); }

 private:
  GameData& m_Data;
  Followers m_Followers;
};

/*
 * Reads and writes the three guarded counters, with both writers ending in one Announce.
 */
#include "data/Wallet.h"

#include "data/GameData.h"

Wallet::Counts Wallet::counts() const {
  return {m_Data.coin.GetInt(), m_Data.hammer.GetInt(), m_Data.changer.GetInt()};
}

void Wallet::Add(int coins, int hammers, int changers) {
  m_Data.coin.AddInt(coins);
  m_Data.hammer.AddInt(hammers);
  m_Data.changer.AddInt(changers);
  Announce();
}

// An empty optional leaves its counter alone, while 0 sets it to zero; followers are told either
// way.
void Wallet::Set(std::optional<int> coins, std::optional<int> hammers, std::optional<int> changers) {
  if (coins) m_Data.coin.SetInt(*coins);
  if (hammers) m_Data.hammer.SetInt(*hammers);
  if (changers) m_Data.changer.SetInt(*changers);
  Announce();
}

void Wallet::Announce() { m_Followers.Tell(counts()); }

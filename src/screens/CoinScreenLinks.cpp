/*
 * Reads balances from the game data and sends spending and earning through one backend call,
 * spending as a negative amount.
 */
#include "screens/CoinScreenLinks.h"

#include "data/GameDataManager.h"
#include "online/BackendManager.h"

int CoinScreenLinks::Coins() const { return data.gameData.coin.GetInt(); }

int CoinScreenLinks::BestScore() const { return data.gameData.bestScore.GetInt(); }

void CoinScreenLinks::Spend(int price) const { backend.AddCoin(-price, true); }

void CoinScreenLinks::Earn(int amount) const { backend.AddCoin(amount, true); }

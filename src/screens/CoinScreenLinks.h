#pragma once
// What a screen that spends the player's coins works with, handed once by the scene builder: the
// screen stack it opens the coin shop from, the player data whose coins and best score it shows,
// the economy that takes a price, and the registry its work-doing animations join (leaving a game
// kills them together).
class BackendManager;
class GameDataManager;
class SequenceManager;
class UIManager;

struct CoinScreenLinks {
  UIManager& ui;
  GameDataManager& data;
  BackendManager& backend;
  SequenceManager& sequences;

  int Coins() const;
  int BestScore() const;
  // Takes `price` coins, or adds `amount`, through the economy (kept locally and sent to the
  // backend).
  void Spend(int price) const;
  void Earn(int amount) const;
};

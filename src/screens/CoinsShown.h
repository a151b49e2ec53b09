#pragma once
// A screen the coin shop opens over that shows the coin total: the shop's close has it write its
// counts again. Screens of a higher folder (the tournament lobby) implement it too, so the shop
// reaches them without including them.
struct CoinsShown {
  virtual ~CoinsShown() = default;
  virtual void ShowCoins() = 0;
};

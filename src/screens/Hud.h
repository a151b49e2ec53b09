#pragma once
// What the screens around a game ask of the HUD (GameUI) when they close over it: rewrite its
// coin or coin-and-item labels, fly a bought preview into its slot, start the tournament's
// countdown, hold back coins still flying to the counter. GameUI serves it; a test scene without a HUD registers a recording stand-in.
struct Hud {
  virtual ~Hud() = default;
  virtual void CoinTxtUpdate() = 0;
  virtual void CoinItemReset() = 0;
  // `coins` already counted are on their way to the coin counter: its label keeps them back until
  // CoinsLanded (which only stops keeping them back; the caller rewrites the label).
  virtual void CoinsFlying(int coins) { (void)coins; }
  virtual void CoinsLanded(int coins) { (void)coins; }
  virtual void NextBlockAnim() = 0;       // NORMAL: the preview's flight
  virtual void NextBlockAnim2() = 0;      // TOURNAMENT: the flight, then the countdown
  virtual void CountDownAnimStart() = 0;
};

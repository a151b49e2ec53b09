#pragma once
// What the board asks of the screens above it: the HUD, the screens around a game's end, the
// item screens and the top of the screen stack. The board owns this interface; the screens'
// layer implements it (GameScreensOnStack) and every game scene carries it, so the board reaches
// it with scene().Get<GameScreens>() and never includes a screen.
#include <string>

class Hexagon;

class GameScreens {
 public:
  enum class ItemPanel { Hammer, Number };

  virtual ~GameScreens() = default;

  // The in-game HUD, open for the whole of a game.
  virtual void OpenHud() = 0;
  virtual void CloseHud() = 0;
  // The HUD set up for a new or resumed game (after the mode, round and time are set).
  virtual void HudInit() = 0;
  // The lesson hides the score, best score, coin and clock labels until its end.
  virtual void HudLesson(bool lesson) = 0;
  virtual void HudTimer(float secondsLeft) = 0;
  // A tournament round's caption may have changed (its ticket asked for, come, or given up).
  virtual void HudRoundCaption() = 0;
  virtual void HudCoins() = 0;       // the coin label; a coin effect's arrival (its coins land)
  // A coin effect flies `coins`, already counted, to the HUD's coin counter.
  virtual void HudCoinsFlying(int coins) { (void)coins; }
  virtual void HudCoinItems() = 0;   // coin, hammer and changer labels

  // Each opens its screen and runs its Init.
  virtual void OpenBoost() = 0;
  virtual void CloseBoostIfOpen() = 0;
  // The tap-to-continue overlay, whose tap gives the state back once every block rests.
  virtual void OpenContinue() = 0;
  virtual void OpenRevive() = 0;
  virtual void OpenResult() = 0;
  virtual void OpenTournamentResult() = 0;
  virtual void OpenRewardBestScore() = 0;
  virtual void OpenRewardCollection(int collectNum) = 0;
  // The start-up's cover and the title close, as the title's Play closes them.
  virtual void CloseStartScreens() = 0;

  // The item panel ("ItemInfoUI"), the number choice ("NumberSelectUI") and the item shop.
  virtual void OpenItemPanel(ItemPanel panel) = 0;
  virtual void CloseItemPanel() = 0;
  virtual void OpenNumberSelect(Hexagon* target) = 0;
  virtual void CloseNumberSelect() = 0;
  virtual void OpenItemShop() = 0;

  // The name of the screen on top of the stack ("" when it is empty).
  virtual std::string Peek() const = 0;
};

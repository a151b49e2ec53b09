#pragma once
// The board's GameScreens served by the screen stack: each call opens or closes the screen on
// the stack and hands over to its component.
#include "board/GameScreens.h"
#include "platform/SingleInstance.h"

class GameScreensOnStack : public engine::SingleInstance<GameScreensOnStack, GameScreens> {
 public:
  void OpenHud() override;
  void CloseHud() override;
  void HudInit() override;
  void HudLesson(bool lesson) override;
  void HudTimer(float secondsLeft) override;
  void HudRoundCaption() override;
  void HudCoins() override;
  void HudCoinsFlying(int coins) override;
  void HudCoinItems() override;

  void OpenBoost() override;
  void CloseBoostIfOpen() override;
  void OpenContinue() override;
  void OpenRevive() override;
  void OpenResult() override;
  void OpenTournamentResult() override;
  void OpenRewardBestScore() override;
  void OpenRewardCollection(int collectNum) override;
  void CloseStartScreens() override;

  void OpenItemPanel(ItemPanel panel) override;
  void CloseItemPanel() override;
  void OpenNumberSelect(Hexagon* target) override;
  void CloseNumberSelect() override;
  void OpenItemShop() override;

  std::string Peek() const override;
};

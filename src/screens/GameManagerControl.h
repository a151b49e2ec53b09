/*
 * Declares the adapter between the screens' abstract game interface and the real game controller.
 * It has no data members: answers are fetched from GameManager at the time of the call, so nothing
 * here can fall out of step with the game.
 */
#pragma once
// GameControl served by the scene's GameManager. The scene adds it beside the game controller;
// the registry lists it as GameControl.
#include <string>

#include "platform/SingleInstance.h"
#include "screens/GameControl.h"

// GameControl goes in as the second template argument and supplies the virtuals overridden below;
// a new pure virtual there needs an override here, or the class can no longer be created.
class GameManagerControl : public engine::SingleInstance<GameManagerControl, GameControl> {
 public:

  GameState State() const override;
  GameState PreviousState() const override;
  void Play() override;
  void HoldForCountdown() override;
  void GiveUp() override;
  GameMode Mode() const override;
  int Score() const override;
  int ReviveCount() const override;
  int BestScoreInit() const override;
  bool NextBlock() const override;
  void SetNextBlock(bool on) override;
  bool BestScoreFlag() const override;
  void SetBestScoreFlag(bool on) override;
  bool CollectionFlag() const override;
  void SetCollectionFlag(bool on) override;
  bool ShowAdAllowed() const override;
  std::string BlockSprite(int num) const override;
  void ShowTouchHint() override;
  void GameStart() override;
  void ClearGame() override;
  void RetryGame() override;
  void EndGame() override;
  void ReviveGame() override;
  void SaveProgress() override;
  void ShowAdDelay() override;
};

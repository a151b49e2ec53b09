#pragma once
// GameControl served by the scene's GameManager. The scene adds it beside the game controller;
// the registry lists it as GameControl.
#include <functional>
#include <optional>
#include <string>

#include "platform/SingleInstance.h"
#include "screens/GameControl.h"

class GameManager;

class GameManagerControl : public engine::SingleInstance<GameManagerControl, GameControl> {
 public:
  // Handed once by the scene builder: the controller it serves.
  void Wire(GameManager& game) { m_Game.emplace(game); }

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

 private:
  GameManager& Game() const { return m_Game.value(); }
  std::optional<std::reference_wrapper<GameManager>> m_Game;
};

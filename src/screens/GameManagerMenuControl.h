#pragma once
// MenuGameControl served by the scene's GameManager. The scene adds it beside the game
// controller; the registry lists it as MenuGameControl.
#include <functional>
#include <optional>

#include "platform/SingleInstance.h"
#include "screens/MenuGameControl.h"

class GameManager;

class GameManagerMenuControl : public engine::SingleInstance<GameManagerMenuControl, MenuGameControl> {
 public:
  // Handed once by the scene builder: the controller it serves.
  void Wire(GameManager& game) { m_Game.emplace(game); }

  void SetMode(GameMode mode) override;
  void GameStart() override;
  bool ItemUsing() const override;
  float Radius() const override;
  std::string BlockSprite(int num) const override;
  bool ChangeNumber(NumberTarget& block, int level) override;
  void SetBlocksTouchable(bool on) override;

 private:
  GameManager& Game() const { return m_Game.value(); }
  std::optional<std::reference_wrapper<GameManager>> m_Game;
};

#pragma once
// MenuGameControl served by the scene's GameManager. The scene adds it beside the game
// controller; the registry lists it as MenuGameControl.
#include "platform/SingleInstance.h"
#include "screens/MenuGameControl.h"

class GameManagerMenuControl : public engine::SingleInstance<GameManagerMenuControl, MenuGameControl> {
 public:

  void SetMode(GameMode mode) override;
  void GameStart() override;
  bool ItemUsing() const override;
  float Radius() const override;
  std::string BlockSprite(int num) const override;
  bool ChangeNumber(NumberTarget& block, int level) override;
  void SetBlocksTouchable(bool on) override;
};

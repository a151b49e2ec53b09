#pragma once
// MenuGameControl served by the scene's GameManager. The scene adds it beside the game
// controller; it registers itself as MenuGameControl::Instance when created.
#include "platform/Component.h"
#include "screens/MenuGameControl.h"

class GameManagerMenuControl : public engine::Component, public MenuGameControl {
 public:
  ~GameManagerMenuControl() override;
  void Awake() override;
  void OnDestroy() override;

  void SetMode(GameMode mode) override;
  void GameStart() override;
  bool ItemUsing() const override;
  float Radius() const override;
  std::string BlockSprite(int num) const override;
  bool ChangeNumber(NumberTarget& block, int level) override;
  void SetBlocksTouchable(bool on) override;
};

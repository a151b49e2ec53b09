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
  void SetItemUsing(bool on) override;
  float Radius() const override;
  engine::Vec2 HexagonSize() const override;
  std::string BlockSprite(int num) const override;
  void SetBlocksTouchable(bool on) override;
  void ArmNumberChanger() override;
  void CreateComboEffect2(engine::RectTransform* hexaTran) override;
  void CreateGlowEffect(engine::RectTransform* hexaTran) override;
};

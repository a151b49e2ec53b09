#pragma once
// What the title screen and the item screens read and call on the game controller. GameManager
// provides it (the scene registers it as `Instance`); the screens never reach the board
// directly, so they build and are tested without it. With no controller registered their game
// operations do nothing.
#include <string>

#include "data/ProgressTypes.h"
#include "platform/Math.h"

namespace engine {
class RectTransform;
}

class MenuGameControl {
 public:
  static inline MenuGameControl* Instance = nullptr;

  virtual ~MenuGameControl() {
    if (Instance == this) Instance = nullptr;
  }

  // GameManager.m_Mode, then GameManager.GameStart.
  virtual void SetMode(GameMode mode) = 0;
  virtual void GameStart() = 0;

  // GameManager.itemUsing: an item is being applied; item actions wait until it clears.
  virtual bool ItemUsing() const = 0;
  virtual void SetItemUsing(bool on) = 0;
  // GameManager.radius (world units) and hexagonSize (a block's standard size, canvas units).
  virtual float Radius() const = 0;
  virtual engine::Vec2 HexagonSize() const = 0;
  // The block picture of level `num`, capped at the last picture.
  virtual std::string BlockSprite(int num) const = 0;

  // Every block on the board starts or stops receiving touches.
  virtual void SetBlocksTouchable(bool on) = 0;
  // Every block on the board gets the number changer's touch handler (Hexagon.AddNumberListner).
  virtual void ArmNumberChanger() = 0;

  // Board effects at a block.
  virtual void CreateComboEffect2(engine::RectTransform* hexaTran) = 0;
  virtual void CreateGlowEffect(engine::RectTransform* hexaTran) = 0;
};

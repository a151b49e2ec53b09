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
class NumberTarget;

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
  // GameManager.radius (world units).
  virtual float Radius() const = 0;
  // The block picture of level `num`, capped at the last picture.
  virtual std::string BlockSprite(int num) const = 0;

  // GameManager.ChangeNumber: `block` becomes `level`; false when refused.
  virtual bool ChangeNumber(NumberTarget& block, int level) = 0;

  // Every block on the board starts or stops receiving touches.
  virtual void SetBlocksTouchable(bool on) = 0;
};

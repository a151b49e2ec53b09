#pragma once
// What the title screen and the item screens read and call on the game controller.
// GameManagerMenuControl serves it from the scene's GameManager; the screens reach it with
// scene().Get<MenuGameControl>(), so they build and are tested with a fake in its place.
#include <string>

#include "data/ProgressTypes.h"
#include "platform/Math.h"

namespace engine {
class RectTransform;
}
class NumberTarget;

class MenuGameControl {
 public:
  virtual ~MenuGameControl() = default;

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

#pragma once
// The base of every pooled object (blocks, debris, effects). A pooled object is never destroyed
// during a run: it goes back to its pool with Recycle() and is handed out again by PoolManager.
#include "platform/Component.h"
#include "platform/Scene.h"

enum class RECYCLE_STATE { PREPARED = 0, OCCUPIED = 1 };

class Recycler : public engine::Component {
 public:
  RECYCLE_STATE State = RECYCLE_STATE::PREPARED;
  // Ready to be handed out: given back and switched off. A copy switched off by other means
  // while handed out stays OCCUPIED and is not reused.
  bool IsPrepared() const;

  // Gives this object back to its pool at once.
  virtual void Recycle();
  // Gives it back after `time` seconds (a delayed call named "Recycle"); the caller does not
  // give it back by other means meanwhile.
  virtual void RecycleDelay(float time);

  // Set on a template: how its pool makes a copy under a parent. The copy's Recycler must be a
  // component of the object the prefab returns.
  engine::Prefab prefab;
};

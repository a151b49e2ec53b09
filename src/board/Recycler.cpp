/*
 * Hands a pooled object back to the scene's PoolManager, at once or through a delayed call to the
 * virtual Recycle().
 */
#include "board/Recycler.h"

#include "board/PoolManager.h"
#include "platform/GameObject.h"

bool Recycler::IsPrepared() const {
  return State == RECYCLE_STATE::PREPARED && !gameObject()->activeSelf();
}

void Recycler::Recycle() {
  scene().Get<PoolManager>().Restore(this);
}

void Recycler::RecycleDelay(float time) {
  Invoke("Recycle", time, [this] { Recycle(); });
}

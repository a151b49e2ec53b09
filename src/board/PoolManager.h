#pragma once
// One pool per template: the template (an inactive pooled object of the scene) is the key, the
// list of its copies the value. Copies live for the whole run; a handed-out copy is parented
// wherever its caller asked but stays in its list. Pools grow without limit: a request when
// every copy is out makes a new copy, which is the only creation of objects during play.
#include <cstddef>
#include <vector>

#include "board/Recycler.h"
#include "board/SerializableDictionary.h"
#include "platform/SingleInstance.h"

namespace engine {
class RectTransform;
}

struct RecyclerListStorage {
  std::vector<Recycler*> data;
};
using RecyclerDictionary = SerializableDictionary<Recycler*, std::vector<Recycler*>, RecyclerListStorage>;

class PoolManager : public engine::SingleInstance<PoolManager> {
 public:
  RecyclerDictionary objectPools;

  ~PoolManager() override;

  // Makes the pool of `objToPool` with `initialPoolSize` ready copies; false (and nothing done)
  // when the template is absent or already has a pool.
  bool CreatePool(Recycler* objToPool, int initialPoolSize);
  // The oldest ready copy (a new one when none is ready), under `parent`, active, OCCUPIED. The
  // pool resets none of the copy's own fields: the caller sets all it relies on.
  Recycler* GetObject(Recycler* objToPool, engine::RectTransform* parent);
  template <class T>
  T* GetObject(Recycler* objToPool, engine::RectTransform* parent) {
    Recycler* r = GetObject(objToPool, parent);
    return r ? r->gameObject()->template GetComponent<T>() : nullptr;
  }
  // Takes a copy back: PREPARED, inactive, under the pool manager.
  void Restore(Recycler* obj);

  // Copies in the pool of `objToPool` (0 without a pool), and the largest pool.
  size_t PoolSize(const Recycler* objToPool) const;
  size_t LargestPoolSize() const;

 private:
  Recycler* MakeCopy(Recycler* objToPool, engine::RectTransform* parent);
};

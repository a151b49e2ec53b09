/*
 * Hands out copies of template objects and takes them back for reuse. GetObject looks for a
 * PREPARED copy in the template's list and makes one through the template's prefab function if
 * there is none; Restore marks a copy PREPARED again. Copies stay in their list while out, so
 * State alone tells whether one can be handed out.
 */
#include "board/PoolManager.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"

PoolManager::~PoolManager() = default;

Recycler* PoolManager::MakeCopy(Recycler* objToPool, engine::RectTransform* parent) {
  if (!objToPool->prefab) {
    engine::Log::Write("PoolManager: template " + objToPool->gameObject()->name() + " has no prefab");
    return nullptr;
  }
  engine::GameObject* holder = parent ? parent->gameObject() : gameObject();
  engine::GameObject* copy = objToPool->prefab(holder);
  auto* recycler = copy ? copy->GetComponent<Recycler>() : nullptr;
  if (!recycler) {
    engine::Log::Write("PoolManager: the prefab of " + objToPool->gameObject()->name() + " made no pooled object");
    return nullptr;
  }
  recycler->prefab = objToPool->prefab;
  // Only a new copy has its position zeroed here; one reused from the list gets no such reset from
  // GetObject, so the caller has to place it.
  copy->transform().SetLocalPosition({0, 0});
  copy->transform().SetLocalRotation(objToPool->transform().localRotation());
  return recycler;
}

bool PoolManager::CreatePool(Recycler* objToPool, int initialPoolSize) {
  if (!objToPool || objectPools.contains(objToPool)) return false;
  std::vector<Recycler*> list;
  for (int i = 0; i < initialPoolSize; ++i) {
    Recycler* copy = MakeCopy(objToPool, &transform());
    // A failed copy ends the filling, but the pool is still registered with what it has, even
    // nothing, and the result is true.
    if (!copy) break;
    copy->transform().SetLocalRotation(0);
    copy->State = RECYCLE_STATE::PREPARED;
    copy->gameObject()->SetActive(false);
    list.push_back(copy);
  }
  objectPools.emplace(objToPool, std::move(list));
  return true;
}

Recycler* PoolManager::GetObject(Recycler* objToPool, engine::RectTransform* parent) {
  if (!objToPool) return nullptr;
  // An unknown template gets a pool of one on its first request, which the loop below then finds.
  if (!objectPools.contains(objToPool)) CreatePool(objToPool, 1);
  auto& list = objectPools[objToPool];
  // List order decides, not the time of return. With two copies both out, a third is made and
  // joins the list for later requests.
  for (Recycler* copy : list) {
    if (!copy->IsPrepared()) continue;
    copy->gameObject()->SetParent(parent ? parent->gameObject() : gameObject());
    copy->State = RECYCLE_STATE::OCCUPIED;
    copy->gameObject()->SetActive(true);
    return copy;
  }
  Recycler* copy = MakeCopy(objToPool, parent);
  if (!copy) return nullptr;
  copy->State = RECYCLE_STATE::OCCUPIED;
  copy->gameObject()->SetActive(true);
  list.push_back(copy);
  return copy;
}

void PoolManager::Restore(Recycler* obj) {
  if (!obj) return;
  // A delayed return still pending would otherwise hit the copy after it was handed out again.
  obj->CancelInvoke("Recycle");
  obj->State = RECYCLE_STATE::PREPARED;
  obj->gameObject()->SetActive(false);
  obj->gameObject()->SetParent(gameObject());
}

size_t PoolManager::PoolSize(const Recycler* objToPool) const {
  // The keys are non-const pointers, so the cast is needed for the lookup; the template itself is
  // not changed.
  const auto it = objectPools.find(const_cast<Recycler*>(objToPool));
  return it == objectPools.end() ? 0 : it->second.size();
}

size_t PoolManager::LargestPoolSize() const {
  size_t largest = 0;
  for (const auto& [tmpl, list] : objectPools) largest = std::max(largest, list.size());
  return largest;
}

#pragma once
#include <cstdint>
// A scene object: a name, an active flag, a parent, ordered children (the last child is drawn on
// top), a rectangle transform and components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/RectTransform.h"

namespace engine {

class Scene;

class GameObject {
 public:
  GameObject(Scene* scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return m_Name; }
  void SetName(std::string n) { m_Name = std::move(n); }
  std::string tag;  // "Map", "Wall", "Hexagon", ...
  int layer = 0;    // physics layer (8 "Ray", 9 "Ray2")

  bool activeSelf() const { return m_Active; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  RectTransform& transform() { return m_Transform; }
  const RectTransform& transform() const { return m_Transform; }
  Scene& scene() const { return *m_Scene; }

  GameObject* parent() const { return m_Parent; }
  const std::vector<GameObject*>& children() const { return m_Children; }
  // Moves under `parent` (nullptr: a root) as its last child. With worldPositionStays the
  // canvas position is kept, otherwise the anchored position is.
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // The direct child of this name, or a path "A/B/C"; nullptr when missing.
  GameObject* Find(const std::string& path) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    owned->m_Updates = UpdatesEachFrame<T>;
    owned->m_Starts = NeedsStart<T>;
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : m_Components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // This object's component, else the first found depth-first among its descendants.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = true) const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : m_Children) {
      if (!includeInactive && !child->activeSelf()) continue;
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

 private:
  friend class Scene;
  friend class Component;
  void Attach(std::unique_ptr<Component> c);
  void RefreshActive();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    for (const auto& c : m_Components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* child : m_Children)
      if (includeInactive || child->activeSelf()) child->CollectInChildren(out, includeInactive);
  }

  // Every change of an object's own switch or parent, in any scene, moves the stamp on; until it
  // moves, activeInHierarchy answers from its cache (the frame loop asks it of every component).
  static void HierarchyChanged() { ++s_HierarchyStamp; }
  static inline uint64_t s_HierarchyStamp = 1;
  mutable uint64_t m_ActiveStamp = 0;
  mutable bool m_ActiveCache = false;

  Scene* m_Scene;
  std::string m_Name;
  bool m_Active = true;
  GameObject* m_Parent = nullptr;
  std::vector<GameObject*> m_Children;
  RectTransform m_Transform;
  std::vector<std::unique_ptr<Component>> m_Components;
};

}  // namespace engine

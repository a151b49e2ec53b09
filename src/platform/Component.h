#pragma once
// The base of every scene component and its hooks.
//
// Hook order (see Scene): Awake once when the scene boots (or at once for a component added
// later), Start once before the component's first Update, Update every frame while it is enabled
// and its object is active in the hierarchy. OnEnable/OnDisable follow that condition's changes.
//
// The frame loop visits only the components whose type overrides Update, and the start pass only
// those that override Start or Update: AddComponent reads both off the added type when it is
// compiled (UpdatesEachFrame below), so no type can be left out by forgetting to declare it.
#include <functional>
#include <string>
#include <type_traits>

#include "platform/Routine.h"

namespace engine {

class GameObject;
class RectTransform;
class Scene;
class Collider2D;

class Component {
 public:
  virtual ~Component();
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  // Each physics step while this object's trigger collider overlaps `other`.
  virtual void OnTriggerStay(Collider2D* other) {}

  GameObject* gameObject() const { return m_GameObject; }
  RectTransform& transform() const;
  Scene& scene() const;

  bool enabled() const { return m_Enabled; }
  void SetEnabled(bool e);
  // Enabled, on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Delayed calls by name: `fn` runs after `delay` seconds of game time unless cancelled.
  // Like the engine's own, they keep running while the object is inactive.
  void Invoke(const std::string& name, float delay, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // Resumable timed steps owned by this component. They stop when the object goes inactive,
  // when StopCoroutine names them, or when the component is destroyed.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

 private:
  friend class GameObject;
  friend class Scene;
  // Run by the scene just before Awake and just after OnDestroy (SingleInstance's registration).
  virtual void ClaimInstance() {}
  virtual void ReleaseInstance() {}
  GameObject* m_GameObject = nullptr;
  bool m_Enabled = true;
  bool m_Awoken = false;
  bool m_Started = false;
  bool m_WasActive = false;  // last reported OnEnable/OnDisable condition
  bool m_Updates = false;    // the type overrides Update: the frame loop visits it
  bool m_Starts = false;     // the type overrides Start or Update: the start pass visits it
};

// What the scene's frame loop and start pass must visit for a component of type T. A hook that
// T (or a class between T and Component) overrides names a member of that class, so its member
// pointer is no longer Component's.
template <class T>
inline constexpr bool UpdatesEachFrame = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
inline constexpr bool NeedsStart =
    !std::is_same_v<decltype(&T::Start), void (Component::*)()> || UpdatesEachFrame<T>;

}  // namespace engine

/*
 * Ties a component to its object and scene: activity is the component's own switch combined with
 * the object's state, while delayed calls and coroutines go to the scene's scheduler with this
 * component as their owner. Scene access goes through the owning object, so timers and coroutines
 * need the component attached first.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace engine {

Component::~Component() = default;

RectTransform& Component::transform() const { return m_GameObject->transform(); }
Scene& Component::scene() const { return m_GameObject->scene(); }

bool Component::isActiveAndEnabled() const {
  return m_Enabled && m_GameObject && m_GameObject->activeInHierarchy();
}

void Component::SetEnabled(bool e) {
  if (m_Enabled == e) return;
  m_Enabled = e;
  // Must precede RefreshActive, which reads the cached state this call outdates.
  GameObject::HierarchyChanged();  // a component switched on may be due to start
  // Before attachment there is no object, so only the flag changes.
  if (m_GameObject) m_GameObject->RefreshActive();
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
  // The scheduler gets an absolute due time: at game time 10, a delay of 0.5 is due at 10.5.
  scene().scheduler().Invoke(this, name, scene().clock().time() + delay, std::move(fn));
}
void Component::CancelInvoke(const std::string& name) { scene().scheduler().CancelInvoke(this, name); }
void Component::CancelInvoke() { scene().scheduler().CancelInvoke(this); }
bool Component::IsInvoking(const std::string& name) const {
  return scene().scheduler().IsInvoking(this, name);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // An inactive object runs no timed steps: the routine is dropped, as the engine does it.
  if (!isActiveAndEnabled()) return 0;
  return scene().scheduler().Start(this, std::move(routine), scene().clock().time());
}
void Component::StopCoroutine(RoutineHandle handle) { scene().scheduler().Stop(handle); }
void Component::StopAllCoroutines() { scene().scheduler().StopAll(this); }

}  // namespace engine

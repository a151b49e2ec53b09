/*
 * Keeps the object tree and the active state derived from it. Changes to an object's own switch or
 * its parent first move a shared stamp, which outdates every cached active answer, and then
 * RefreshActive walks the subtree to report the differences as OnEnable or OnDisable. Sibling
 * lists hold plain pointers, and objects without a parent are listed by the scene instead.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Scene.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name)
    : m_Scene(scene), m_Name(std::move(name)), m_Transform(this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  // Stamps start at 0 here and at 1 in the shared counter, so the first query on a new object
  // always computes.
  if (m_ActiveStamp == s_HierarchyStamp) return m_ActiveCache;
  bool active = true;
  for (const GameObject* o = this; o && active; o = o->m_Parent) active = o->m_Active;
  m_ActiveCache = active;
  m_ActiveStamp = s_HierarchyStamp;
  return active;
}

void GameObject::SetActive(bool active) {
  if (m_Active == active) return;
  m_Active = active;
  HierarchyChanged();
  RectTransform::MarkChanged();
  RefreshActive();
}

// Reports OnEnable/OnDisable to every component below whose condition changed. A component
// that goes inactive loses its timed steps, as the engine does it.
void GameObject::RefreshActive() {
  const bool active = activeInHierarchy();
  for (auto& c : m_Components) {
    const bool now = active && c->m_Enabled;
    if (now == c->m_WasActive) continue;
    // Stored before the hook runs, so a hook that triggers another refresh does not get the same
    // change reported again. Before boot the flag is still updated, but no hook is called.
    c->m_WasActive = now;
    if (!m_Scene->booted() || !c->m_Awoken) continue;
    if (now) {
      c->OnEnable();
    } else {
      m_Scene->scheduler().StopAll(c.get());
      c->OnDisable();
    }
  }
  for (auto* child : m_Children) child->RefreshActive();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->m_GameObject = this;
  Component* raw = c.get();
  m_Components.push_back(std::move(c));
  m_Scene->Register(raw);
  raw->m_WasActive = raw->m_Enabled && activeInHierarchy();
  // Added after boot (the pool growing): Awake now, Start before its first Update.
  if (m_Scene->booted()) {
    raw->m_Awoken = true;
    raw->ClaimInstance();
    raw->Awake();
    // The flag is read again after Awake: a component that disabled itself there has already had
    // it cleared and gets no OnEnable.
    if (raw->m_WasActive) raw->OnEnable();
  }
}

// The new parent must not be this object or one of its descendants, or walks up the parent chain
// could go round forever.
void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  // Taken before relinking, because the canvas position depends on the old parent.
  const Vec2 canvas = m_Transform.canvasPosition();
  if (m_Parent) {
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  } else {
    m_Scene->RemoveRoot(this);
  }
  m_Parent = parent;
  HierarchyChanged();
  if (parent) parent->m_Children.push_back(this);
  else m_Scene->AddRoot(this);
  if (worldPositionStays) m_Transform.SetCanvasPosition(canvas);
  RectTransform::MarkChanged();
  RefreshActive();
}

int GameObject::GetSiblingIndex() const {
  const auto& list = m_Parent ? m_Parent->m_Children : m_Scene->roots();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = m_Parent ? m_Parent->m_Children : m_Scene->rootList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C. Clamping also
  // lets SetAsLastSibling pass a huge index to mean the end.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  RectTransform::MarkChanged();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::Find(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (auto* child : m_Children) {
    if (child->m_Name != head) continue;
    if (slash == std::string::npos) return child;
    // A failed search below one match goes on to the next sibling of the same name: "A/B" finds B
    // under a second A when the first has none.
    if (auto* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace engine

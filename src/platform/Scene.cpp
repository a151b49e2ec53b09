/*
 * Owns the game objects and drives the engine frame by frame. Boot awakes and enables what exists;
 * Tick then advances the clock, delivers posted calls and events, runs pending Starts and Updates,
 * and after them timed routines, tweens, physics, audio and end-of-frame routines. Component lists
 * are walked by index, and a destroyed component leaves a null in its place, so callbacks may add
 * or remove components during a walk. The screen functions convert between pixels, canvas units
 * and world units.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/physics/Physics2D.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"

namespace engine {
namespace {
Scene* g_current = nullptr;
int g_live = 0;  // scenes constructed and not yet destroyed
}

float ScreenInfo::scaleFactor() const {
  if (m_Scale.width == width && m_Scale.height == height && m_Scale.reference == referenceResolution &&
      m_Scale.match == matchWidthOrHeight)
    return m_Scale.factor;
  // The width-or-height rule: a logarithmic blend of the two ratios.
  const float lw = std::log2(width / referenceResolution.x);
  // A 1440 x 1280 screen against a 720 x 1280 reference has ratios 2 and 1: a match of 0 gives 2,
  // 1 gives 1, and 0.5 gives their geometric mean, about 1.414.
  const float lh = std::log2(height / referenceResolution.y);
  m_Scale = {width, height, referenceResolution, matchWidthOrHeight, std::pow(2.0f, lw + (lh - lw) * matchWidthOrHeight)};
  return m_Scale.factor;
}
Vec2 ScreenInfo::canvasSize() const {
  const float s = scaleFactor();
  return {width / s, height / s};
}
// World units per pixel times pixels per canvas unit.
float ScreenInfo::canvasToWorld() const { return kCameraHeight / height * scaleFactor(); }

Scene::Scene()
    : m_Clock(std::make_unique<Clock>()),
      m_Tweens(std::make_unique<TweenManager>()),
      m_Physics(std::make_unique<Physics2D>()),
      m_Audio(std::make_unique<AudioSystem>()),
      m_Events(std::make_unique<EventSystem>()) {
  g_current = this;
  ++g_live;
}

Scene::~Scene() {
  for (auto* c : m_Components)
    if (c && c->m_Awoken) {
      c->OnDestroy();
      c->ReleaseInstance();
    }
  // Tweens can be linked to objects, so they go while the objects still exist.
  m_Tweens.reset();
  m_Roots.clear();
  m_Objects.clear();
  // A scene constructed later may have taken g_current already; it is then left in place.
  if (g_current == this) g_current = nullptr;
  --g_live;
}

// Null when no scene lives; more than one stops the program, since g_current could then mean the
// wrong one.
Scene* Scene::LiveOrNone(const char* user) {
  if (g_live > 1) Registry::Fault(std::string(user) + ": " + std::to_string(g_live) + " scenes alive at once");
  return g_live == 1 ? g_current : nullptr;
}

Scene& Scene::Live(const char* user) {
  Scene* live = LiveOrNone(user);
  if (!live) Registry::Fault(std::string(user) + ": no live scene");
  return *live;
}

// m_Objects owns the object; the parent's child list and m_Roots hold plain pointers, which
// Destroy has to take out again.
GameObject* Scene::CreateObject(const std::string& name, GameObject* parent) {
  m_Objects.push_back(std::make_unique<GameObject>(this, name));
  GameObject* o = m_Objects.back().get();
  GameObject::HierarchyChanged();
  if (parent) {
    o->m_Parent = parent;
    parent->m_Children.push_back(o);
  } else {
    m_Roots.push_back(o);
  }
  RectTransform::MarkChanged();
  return o;
}

// Works at once and children first. Each nested call takes its object out of m_Children, which is
// what ends the loop; going from the back destroys the last sibling first.
void Scene::Destroy(GameObject* object) {
  if (!object) return;
  GameObject::HierarchyChanged();
  while (!object->m_Children.empty()) Destroy(object->m_Children.back());
  m_Tweens->KillLinked(object);
  m_Events->Forget(object);
  for (auto& c : object->m_Components) {
    // OnDisable comes before OnDestroy, and components that never awoke get neither.
    if (c->m_WasActive && c->m_Awoken) c->OnDisable();
    if (c->m_Awoken) {
      c->OnDestroy();
      c->ReleaseInstance();
    }
    // The scheduler and the scene's lists must let go of the component before its object is freed
    // below.
    m_Scheduler.StopAll(c.get());
    m_Scheduler.CancelInvoke(c.get());
    Unregister(c.get());
  }
  if (object->m_Parent) {
    auto& s = object->m_Parent->m_Children;
    s.erase(std::remove(s.begin(), s.end(), object), s.end());
  } else {
    RemoveRoot(object);
  }
  // This frees the object, so `object` must not be used after it.
  m_Objects.erase(std::remove_if(m_Objects.begin(), m_Objects.end(),
                                 [&](const auto& p) { return p.get() == object; }),
                  m_Objects.end());
  RectTransform::MarkChanged();
}

GameObject* Scene::FindObject(const std::string& name) const {
  // Depth-first, a parent before its children. Pushing in reverse makes the first sibling pop
  // first, so among equal names the first in hierarchy order wins.
  std::vector<GameObject*> stack(m_Roots.rbegin(), m_Roots.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->name() == name) return o;
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

void Scene::Register(Component* c) {
  m_Components.push_back(c);
  if (c->m_Updates) m_Updaters.push_back(c);
  if (c->m_Starts) {
    m_Unstarted.push_back(c);
    // Clears the remembered stamp so that the next StartPending scans rather than returning early.
    m_UnstartedScanned = 0;
  } else {
    c->m_Started = true;  // nothing to start: its Start and Update are the base's no-ops
  }
}
// Writes null instead of erasing, so a loop under way neither skips nor repeats a neighbour. Tick
// and StartPending squeeze the holes out later.
void Scene::Unregister(Component* c) {
  constexpr Component* kGone = nullptr;
  std::replace(m_Components.begin(), m_Components.end(), c, kGone);
  if (c->m_Starts) std::replace(m_Unstarted.begin(), m_Unstarted.end(), c, kGone);
  if (c->m_Updates) std::replace(m_Updaters.begin(), m_Updaters.end(), c, kGone);
}
void Scene::AddRoot(GameObject* o) { m_Roots.push_back(o); }
void Scene::RemoveRoot(GameObject* o) { m_Roots.erase(std::remove(m_Roots.begin(), m_Roots.end(), o), m_Roots.end()); }

void Scene::Boot() {
  if (m_Booted) return;
  // Awake of everything created so far; components those Awakes create are awoken at once.
  m_Booted = true;
  for (size_t i = 0; i < m_Components.size(); ++i) {
    Component* c = m_Components[i];
    if (!c || c->m_Awoken) continue;
    // Set before the call, so nothing that Awake triggers can see this component as still waiting
    // for it.
    c->m_Awoken = true;
    c->m_WasActive = c->isActiveAndEnabled();
    c->ClaimInstance();
    c->Awake();
  }
  // A second walk, so the first OnEnable here comes after the Awakes above. A component that
  // another's Awake has switched off is passed over.
  for (size_t i = 0; i < m_Components.size(); ++i) {
    Component* c = m_Components[i];
    if (c && c->m_WasActive && c->isActiveAndEnabled()) c->OnEnable();
  }
  StartPending();
}

// The components not started yet, in creation order (those a Start creates join the same pass).
void Scene::StartPending() {
  // Nothing switched on, moved or was added since the last pass found nothing to start: none is due.
  const uint64_t stamp = GameObject::s_HierarchyStamp;
  if (m_UnstartedScanned == stamp) return;
  bool started = false;
  for (size_t i = 0; i < m_Unstarted.size(); ++i) {
    Component* c = m_Unstarted[i];
    // An inactive component stays in the list and gets its Start on a pass after it is switched
    // on.
    if (!c || c->m_Started || !c->isActiveAndEnabled()) continue;
    c->m_Started = true;
    started = true;
    c->Start();
  }
  // Without a Start, the list is still compacted on every 600th frame to drop destroyed
  // components.
  if (started || m_Clock->frameCount() % 600 == 0)
    m_Unstarted.erase(std::remove_if(m_Unstarted.begin(), m_Unstarted.end(),
                                     [](const Component* c) { return !c || c->m_Started; }),
                      m_Unstarted.end());
  // A Start that changed anything may have made another component due: the next pass looks.
  m_UnstartedScanned = started || GameObject::s_HierarchyStamp != stamp ? 0 : stamp;
}

// The order matters: a component that a posted call or event creates can have its Start and first
// Update in this same frame, because both steps come later.
void Scene::Tick(float dt) {
  if (!m_Booted) Boot();
  m_Clock->Advance(dt);
  m_Scheduler.BeginFrame(m_Clock->frameCount());
  m_Input.BeginFrame();
  m_Queue->Drain();
  m_Events->Process(*this);
  StartPending();
  // Components created during this loop first update next frame.
  const size_t count = m_Updaters.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = m_Updaters[i];
    if (c && c->m_Started && c->isActiveAndEnabled()) c->Update();
  }
  // Read once, so both scheduler passes of the frame work with the same time.
  const double now = m_Clock->time();
  m_Scheduler.Update(now);
  m_Tweens->Update(dt);
  m_Physics->Step(*this, dt);
  m_Audio->Update(dt);
  m_Scheduler.EndOfFrame(now);
  // Compact the registry now and then (destroyed components leave holes).
  if (m_Clock->frameCount() % 600 == 0) {
    // No loop of Tick is walking these lists at this point, so entries may shift.
    m_Components.erase(std::remove(m_Components.begin(), m_Components.end(), nullptr), m_Components.end());
    m_Updaters.erase(std::remove(m_Updaters.begin(), m_Updaters.end(), nullptr), m_Updaters.end());
  }
}

void Scene::SendApplicationPause(bool paused) {
  // The size is read anew on each step, so components added by a callback are reached too.
  for (size_t i = 0; i < m_Components.size(); ++i)
    if (Component* c = m_Components[i]; c && c->m_Awoken) c->OnApplicationPause(paused);
}

// Moves the origin from the screen's corner to its centre, then divides by the scale: at 720 x
// 1280 and factor 1, pixel {720, 1280} becomes {360, 640}.
Vec2 Scene::ScreenToCanvas(Vec2 px) const {
  const float s = m_Screen.scaleFactor();
  const float hw = m_Screen.width / 2.0f, hh = m_Screen.height / 2.0f;
  const Vec2 k = m_Screen.cameraShear;
  if (k == Vec2{}) return {(px.x - hw) / s, (px.y - hh) / s};
  const Vec2 n{(px.x - hw) / hw, (px.y - hh) / hh};
  // Inverts the shear of CanvasToScreen on coordinates running from -1 to 1, which needs k.x * k.y
  // to differ from 1. With k = {0.5, 0}, {1, 1} goes back to {0.5, 1}.
  const float det = 1 - k.x * k.y;
  return {(n.x - k.x * n.y) / det * hw / s, (n.y - k.y * n.x) / det * hh / s};
}
Vec2 Scene::CanvasToScreen(Vec2 c) const {
  const float s = m_Screen.scaleFactor();
  const float hw = m_Screen.width / 2.0f, hh = m_Screen.height / 2.0f;
  const Vec2 k = m_Screen.cameraShear;
  if (k == Vec2{}) return {c.x * s + hw, c.y * s + hh};
  const Vec2 n{c.x * s / hw, c.y * s / hh};
  // Each axis gains a share of the other, measured in half screens; ScreenToCanvas must stay its
  // exact inverse.
  return {(n.x + k.x * n.y) * hw + hw, (n.y + k.y * n.x) * hh + hh};
}
// World and canvas space differ by one factor, so both world conversions go through the canvas and
// take in the shear there.
Vec2 Scene::ScreenToWorld(Vec2 px) const { return ScreenToCanvas(px) * m_Screen.canvasToWorld(); }
Vec2 Scene::WorldToScreen(Vec2 w) const { return CanvasToScreen(w / m_Screen.canvasToWorld()); }

}  // namespace engine

// The collider registry, the cached world shapes, the queries and the physics step.
//
// Casts are exact: a circle cast against a circle is a ray against the circle grown by the cast's
// radius, against a box a ray against the box grown by that radius with rounded corners
// (Shapes.cpp). The nearest contact wins; at equal distances the collider registered first wins.
//
// A cast whose circle starts overlapping or touching a collider meets it at distance 0 only when
// it heads further in, that is against the outward normal at the collider's surface point nearest
// the origin; it then reports that point and normal, the origin as centroid and fraction 0. A cast
// that heads out of such a collider, or along its surface, does not meet it. So an aim sweep that
// restarts from the centre of its circle at a wall contact, reflected away from the wall, goes on
// without meeting that wall again (no nudging of the origin needed, whatever the rounding), while a
// sweep that starts pressed into a collider and moves deeper stops at once. A cast from exactly
// a circle collider's centre has no outward normal and meets it with the normal opposite the
// direction.
//
// World shapes are rebuilt from the transforms only when RectTransform::Version() or the screen
// changed since they were built, or when a collider was added; a collider whose own offset,
// radius or size changed is rebuilt alone. Layers and trigger flags are read at each query.
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Scene.h"
#include "platform/physics/Shapes.h"

namespace engine {
namespace {

struct Entry {
  Collider2D* collider;
  const GameObject* object;
  shapes::Shape shape;
  Vec2 offset;  // the collider's own offset and radius (x) or size it was built from
  Vec2 dims;
};

Vec2 OwnDims(const Collider2D& c, bool circle) {
  if (circle) return {static_cast<const CircleCollider2D&>(c).radius, 0};
  return static_cast<const BoxCollider2D&>(c).size;
}

bool SameScreen(const ScreenInfo& a, const ScreenInfo& b) {
  return a.width == b.width && a.height == b.height &&
         a.referenceResolution == b.referenceResolution &&
         a.matchWidthOrHeight == b.matchWidthOrHeight;
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool InMask(int layer, int mask) {
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

void Build(Entry& e, float canvasToWorld) {
  const Collider2D& c = *e.collider;
  const RectTransform& t = e.object->transform();
  e.offset = c.offset;
  e.dims = OwnDims(c, e.shape.circle);
  const Vec2 scale = t.lossyScale();
  const float units = canvasToWorld;
  e.shape.centre = t.LocalToCanvas(c.offset) * units;  // as Collider2D::worldCenter()
  // A negative radius or size is read as 0: the sweeps rely on non-negative extents.
  if (e.shape.circle) {
    e.shape.radius = std::max(e.dims.x, 0.0f) * std::fabs(scale.x) * units;
  } else {
    e.shape.half = Vec2{std::max(e.dims.x, 0.0f) * std::fabs(scale.x),
                        std::max(e.dims.y, 0.0f) * std::fabs(scale.y)} * (0.5f * units);
  }
}

// The entry's shape, rebuilt first if the collider's own offset, radius or size changed.
const shapes::Shape& Fresh(Entry& e, float canvasToWorld) {
  if (e.offset != e.collider->offset || e.dims != OwnDims(*e.collider, e.shape.circle))
    Build(e, canvasToWorld);
  return e.shape;
}

}  // namespace

struct Physics2D::Impl {
  std::vector<Entry> colliders;  // registration order
  std::vector<Rigidbody2D*> bodies;
  uint64_t version = 0;  // RectTransform::Version() of the built shapes; 0: to build
  ScreenInfo screen;
  float canvasToWorld = 1;
  uint64_t rebuilds = 0;
  uint64_t removals = 0;  // collider removals so far, to notice them during trigger reports
  std::vector<std::pair<Collider2D*, Collider2D*>> pairs;  // scratch of the trigger step
};

Physics2D::Physics2D() : m_Impl(new Impl) {}

Physics2D::~Physics2D() {
  for (auto& e : m_Impl->colliders) e.collider->m_Physics = nullptr;
  for (auto* b : m_Impl->bodies) b->m_Physics = nullptr;
  delete m_Impl;
}

void Physics2D::Add(Collider2D* c) {
  if (c->m_Physics == this) return;
  if (c->m_Physics) c->m_Physics->Remove(c);
  c->m_Physics = this;
  Entry e{c, c->gameObject(), {}, {}, {}};
  e.shape.circle = c->IsCircle();
  m_Impl->colliders.push_back(e);
  m_Impl->version = 0;
}

void Physics2D::Remove(Collider2D* c) {
  if (c->m_Physics != this) return;
  auto& list = m_Impl->colliders;
  list.erase(std::remove_if(list.begin(), list.end(), [c](const Entry& e) { return e.collider == c; }),
             list.end());
  c->m_Physics = nullptr;
  ++m_Impl->removals;
}

void Physics2D::Add(Rigidbody2D* b) {
  if (b->m_Physics == this) return;
  if (b->m_Physics) b->m_Physics->Remove(b);
  b->m_Physics = this;
  m_Impl->bodies.push_back(b);
}

void Physics2D::Remove(Rigidbody2D* b) {
  if (b->m_Physics != this) return;
  auto& list = m_Impl->bodies;
  list.erase(std::remove(list.begin(), list.end(), b), list.end());
  b->m_Physics = nullptr;
}

uint64_t Physics2D::shapeRebuilds() const { return m_Impl->rebuilds; }

// Rebuilds every shape when any transform or the screen changed. A collider whose own offset,
// radius or size changed since is rebuilt by Fresh when a query reaches it.
void Physics2D::EnsureShapes() {
  Impl& im = *m_Impl;
  if (im.colliders.empty()) return;
  const ScreenInfo& screen = im.colliders.front().object->scene().screen();
  if (im.version == RectTransform::Version() && SameScreen(screen, im.screen)) return;
  im.screen = screen;
  im.canvasToWorld = screen.canvasToWorld();
  im.version = RectTransform::Version();
  ++im.rebuilds;
  const RectTransform::ReadOnlyPass pass;
  for (auto& e : im.colliders) Build(e, im.canvasToWorld);
}

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                   int layerMask) {
  RaycastHit2D hit;
  const Vec2 d = direction.Normalized();
  if (d == Vec2{} || !Finite(d) || !Finite(origin) || !std::isfinite(radius)) return hit;
  const float r = radius > 0 ? radius : 0;
  const float length = distance > 0 ? distance : 0;
  EnsureShapes();
  float best = length;
  shapes::Contact k;
  const float units = m_Impl->canvasToWorld;
  for (auto& e : m_Impl->colliders) {
    if (!InMask(e.object->layer, layerMask) || e.collider->isTrigger) continue;
    if (!shapes::Sweep(Fresh(e, units), origin, d, r, best, k)) continue;
    if (hit.collider && !(k.t < best)) continue;
    best = k.t;
    hit.collider = e.collider;
    hit.point = k.point;
    hit.normal = k.normal;
    hit.distance = k.t;
    if (k.t == 0) break;  // nothing comes nearer, and ties go to the earlier collider
  }
  if (!hit.collider) return hit;
  hit.centroid = origin + d * hit.distance;
  hit.fraction = length > 0 ? hit.distance / length : 0;
  return hit;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  return CircleCast(origin, 0, direction, distance, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
  EnsureShapes();
  const shapes::Shape probe{point, {}, 0, true};
  std::vector<Collider2D*> out;
  for (auto& e : m_Impl->colliders)
    if (InMask(e.object->layer, layerMask) && shapes::Overlap(Fresh(e, m_Impl->canvasToWorld), probe))
      out.push_back(e.collider);
  return out;
}

Collider2D* Physics2D::OverlapCircle(Vec2 centre, float radius, int layerMask) {
  EnsureShapes();
  const shapes::Shape probe{centre, {}, radius > 0 ? radius : 0, true};
  for (auto& e : m_Impl->colliders)
    if (InMask(e.object->layer, layerMask) && shapes::Overlap(Fresh(e, m_Impl->canvasToWorld), probe))
      return e.collider;
  return nullptr;
}

void Physics2D::Step(Scene&, float dt) {
  // Integration writes only transforms, so the list cannot change under it.
  for (auto* b : m_Impl->bodies) b->Integrate(gravity, dt);
  ReportTriggerStays();
}

bool Physics2D::Registered(const Collider2D* c) const {
  for (const auto& e : m_Impl->colliders)
    if (e.collider == c) return true;
  return false;
}

// Every overlapping pair with a trigger in it, once per step: each trigger against every other
// collider (a pair of two triggers is taken from the earlier one), colliders of one object
// excepted. The pairs are listed first and reported afterwards, because the handlers switch
// objects off (a game over recycles blocks); a pair whose collider has left is skipped.
void Physics2D::ReportTriggerStays() {
  EnsureShapes();
  Impl& im = *m_Impl;
  std::vector<std::pair<Collider2D*, Collider2D*>> pairs;
  pairs.swap(im.pairs);
  pairs.clear();
  for (auto& e : im.colliders) Fresh(e, im.canvasToWorld);
  const auto& list = im.colliders;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].collider->isTrigger) continue;
    for (size_t j = 0; j < list.size(); ++j) {
      if (j == i || list[j].object == list[i].object) continue;
      if (j < i && list[j].collider->isTrigger) continue;
      if (shapes::Overlap(list[i].shape, list[j].shape))
        pairs.emplace_back(list[i].collider, list[j].collider);
    }
  }
  const uint64_t removals = im.removals;
  for (const auto& [trigger, other] : pairs) {
    NotifyStay(trigger, other, removals);
    NotifyStay(other, trigger, removals);
  }
  pairs.swap(im.pairs);
}

// OnTriggerStay(other) on every component of self's object, enabled or not. Stops as soon as
// either collider has left the world, before its object could be touched again.
void Physics2D::NotifyStay(Collider2D* self, Collider2D* other, uint64_t removals) {
  for (size_t k = 0;; ++k) {
    if (m_Impl->removals != removals && (!Registered(self) || !Registered(other))) return;
    const auto& components = self->gameObject()->components();
    if (k >= components.size()) return;
    components[k]->OnTriggerStay(other);
  }
}

}  // namespace engine

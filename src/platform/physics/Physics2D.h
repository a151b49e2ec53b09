#pragma once
// 2D physics: circle and box colliders on layers, exact circle casts and ray casts against a layer
// mask, trigger stays, and dynamic bodies for debris. Everything is in world units.
//
// A collider's world shape follows its object's transform: a circle's centre is the object's
// world position plus `offset` (scaled), its radius `radius` times the object's lossy x scale,
// in the object's canvas units converted to world units. Boxes are axis-aligned in world space
// (rotation is ignored); `size` is in canvas units, scaled likewise.
//
// A collider takes part while it is enabled on an active object of a booted scene (it registers
// in OnEnable and leaves in OnDisable). The world shapes are cached and rebuilt only when
// RectTransform::Version(), the screen or a collider's own offset/radius/size changed since the
// last query; the layer (GameObject::layer) and isTrigger are read live at every query.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

class Scene;
class Physics2D;

// Layers the game names. A mask has bit n set for layer n.
namespace Layers {
constexpr int Default = 0;
constexpr int Ray = 8;
constexpr int Ray2 = 9;
constexpr int Mask(std::initializer_list<int> layers) {
  int m = 0;
  for (int l : layers) m |= 1 << l;
  return m;
}
constexpr int All = ~0;
int NameToLayer(const std::string& name);  // "Ray" -> 8, "Ray2" -> 9, "Default" -> 0, else -1
}  // namespace Layers

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset;  // canvas units, in the object's local space
  void OnEnable() override;
  void OnDisable() override;
  ~Collider2D() override;
  // Which shape the queries see: a circle or an axis-aligned box.
  virtual bool IsCircle() const = 0;
  // The shape's centre in world units, from the transform as it stands now.
  Vec2 worldCenter() const;

 private:
  friend class Physics2D;
  Physics2D* m_Physics = nullptr;  // the world this collider is registered with, if any
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 50;  // canvas units
  bool IsCircle() const override { return true; }
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{100, 100};  // canvas units
  bool IsCircle() const override { return false; }
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;     // the contact point on the collider's surface
  Vec2 normal;    // the surface normal at the contact, pointing out of the collider
  Vec2 centroid;  // where the cast's origin (a circle cast's centre) is at the contact
  float distance = 0;
  float fraction = 0;  // distance / the cast's length
  explicit operator bool() const { return collider != nullptr; }
};

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

// A body moves its object's world position and z rotation each physics step. Dynamic bodies
// feel gravity and forces; kinematic ones only move at their velocity; static ones stay. Bodies
// do not collide. A body that is not simulating (not Dynamic, `simulated` false, or not enabled
// on an active object) ignores forces, and going inactive stops it (velocities and pending
// forces are cleared), so a pooled object starts at rest each time it is taken.
class Rigidbody2D : public Component {
 public:
  BodyType bodyType = BodyType::Dynamic;
  bool simulated = true;
  float mass = 1;
  float inertia = 1;  // rotational inertia about the centre, mass x world units squared
  float gravityScale = 1;
  float drag = 0, angularDrag = 0.05f;
  Vec2 velocity;          // world units per second
  float angularVelocity = 0;  // degrees per second
  bool isKinematic() const { return bodyType == BodyType::Kinematic; }
  void SetKinematic(bool k) { bodyType = k ? BodyType::Kinematic : BodyType::Dynamic; }
  // Force: newtons, applied over the next step. Impulse: changes the velocity at once by
  // force / mass. AddTorque likewise, in newton-metres about z (counter-clockwise positive).
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);
  void OnEnable() override;
  void OnDisable() override;
  ~Rigidbody2D() override;

 private:
  friend class Physics2D;
  bool Accepts() const;
  void Integrate(Vec2 gravity, float dt);
  Physics2D* m_Physics = nullptr;
  Vec2 m_Force;
  float m_Torque = 0;
};

class Physics2D {
 public:
  Physics2D();
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;
  Vec2 gravity{0, -9.81f};

  // The first collider of the mask that a circle of `radius` meets moving from `origin` along
  // `direction` up to `distance`. Trigger colliders are ignored. Nearest wins; equal distances go
  // to the collider registered first. A cast that starts overlapping or touching a collider meets
  // it at distance 0 only when it heads further into it, and ignores it when it heads out (the
  // rule in full is in the .cpp). A zero direction meets nothing; a negative distance counts as 0.
  RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask);
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask);
  // Every collider of the mask under the point / touching the circle (the first registered one).
  // Overlap queries include trigger colliders; touching counts.
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask);
  Collider2D* OverlapCircle(Vec2 centre, float radius, int layerMask);

  // Moves dynamic bodies, then reports trigger stays (to both objects' components).
  void Step(Scene& scene, float dt);

  // How many times the world shapes were rebuilt from the transforms (diagnostics and tests).
  uint64_t shapeRebuilds() const;

  // The library's own use.
  void Add(Collider2D* c);
  void Remove(Collider2D* c);
  void Add(Rigidbody2D* b);
  void Remove(Rigidbody2D* b);

 private:
  struct Impl;
  void EnsureShapes();
  void ReportTriggerStays();
  bool Registered(const Collider2D* c) const;
  void NotifyStay(Collider2D* self, Collider2D* other, uint64_t removals);
  Impl* m_Impl;
};

}  // namespace engine

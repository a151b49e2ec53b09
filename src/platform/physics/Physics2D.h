#pragma once
// 2D physics: circle and box colliders on layers, exact circle casts and ray casts against a layer
// mask, trigger stays, and dynamic bodies for debris. Everything is in world units.
//
// A collider's world shape follows its object's transform: a circle's centre is the object's
// world position plus `offset` (scaled), its radius `radius` times the object's lossy x scale,
// in the object's canvas units converted to world units. Boxes are axis-aligned in world space
// (rotation is ignored); `size` is in canvas units, scaled likewise.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

class Scene;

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
  // World-space shape, refreshed from the transform when anything moved.
  virtual bool IsCircle() const = 0;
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

class Rigidbody2D : public Component {
 public:
  BodyType bodyType = BodyType::Dynamic;
  bool simulated = true;
  float mass = 1;
  float gravityScale = 1;
  float drag = 0, angularDrag = 0.05f;
  Vec2 velocity;          // world units per second
  float angularVelocity = 0;  // degrees per second
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);
  void OnEnable() override;
  void OnDisable() override;
  ~Rigidbody2D() override;
};

class Physics2D {
 public:
  Physics2D();
  ~Physics2D();
  Vec2 gravity{0, -9.81f};

  // The first collider of the mask that a circle of `radius` meets moving from `origin` along
  // `direction` up to `distance`. Trigger colliders are ignored. See the .cpp for the rule of a
  // cast that starts inside a collider.
  RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask);
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask);
  // Every collider of the mask under the point / touching the circle.
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask);
  Collider2D* OverlapCircle(Vec2 centre, float radius, int layerMask);

  // Moves dynamic bodies, then reports trigger stays (to both objects' components).
  void Step(Scene& scene, float dt);

  // The library's own use.
  void Add(Collider2D* c);
  void Remove(Collider2D* c);
  void Add(Rigidbody2D* b);
  void Remove(Rigidbody2D* b);

 private:
  struct Impl;
  Impl* m_Impl;
};

}  // namespace engine

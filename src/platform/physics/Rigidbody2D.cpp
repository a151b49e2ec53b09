#include <algorithm>

#include "platform/Scene.h"
#include "platform/physics/Physics2D.h"

namespace engine {
namespace {
float Inverse(float v) { return v > 0 ? 1 / v : 0; }
}  // namespace

bool Rigidbody2D::Accepts() const {
  return m_Physics && simulated && bodyType == BodyType::Dynamic;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
  if (!Accepts()) return;
  if (mode == ForceMode::Impulse) velocity += force * Inverse(mass);
  else m_Force += force;
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
  if (!Accepts()) return;
  if (mode == ForceMode::Impulse) angularVelocity += torque * Inverse(inertia) * kRad2Deg;
  else m_Torque += torque;
}

void Rigidbody2D::OnEnable() { scene().physics().Add(this); }

void Rigidbody2D::OnDisable() {
  if (m_Physics) m_Physics->Remove(this);
  velocity = {};
  angularVelocity = 0;
  m_Force = {};
  m_Torque = 0;
}

Rigidbody2D::~Rigidbody2D() {
  if (m_Physics) m_Physics->Remove(this);
}

// Semi-implicit Euler: the velocities take this step's gravity and forces first, then the drag
// factor 1 / (1 + drag * dt), and the position moves at the new velocity. A body at rest does
// not touch its transform, so resting bodies leave the collider shape cache valid.
void Rigidbody2D::Integrate(Vec2 gravity, float dt) {
  if (dt <= 0 || !simulated || bodyType == BodyType::Static) return;
  if (bodyType == BodyType::Dynamic) {
    velocity += (gravity * gravityScale + m_Force * Inverse(mass)) * dt;
    angularVelocity += m_Torque * Inverse(inertia) * kRad2Deg * dt;
    velocity *= 1 / (1 + std::max(drag, 0.0f) * dt);
    angularVelocity *= 1 / (1 + std::max(angularDrag, 0.0f) * dt);
  }
  m_Force = {};
  m_Torque = 0;
  RectTransform& t = transform();
  if (velocity != Vec2{}) t.SetPosition(t.position() + velocity * dt);
  if (angularVelocity != 0) t.SetLocalRotation(t.localRotation() + angularVelocity * dt);
}

}  // namespace engine

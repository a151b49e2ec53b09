#include "platform/ui/ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace engine {
namespace {
// A cycle shorter than this is taken as this long, so a zero duration cannot spin the loop.
constexpr float kShortestCycle = 0.05f;
}  // namespace

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>()) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    p.m_AutoPlayDue = false;
    p.PlaySelf();
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    p.m_AutoPlayDue = false;
    p.m_Emitting = false;
    p.m_Playing = false;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.m_Particles.clear(); });
}

// Playing on goes on; a stopped or ended emitter starts a fresh cycle, its living particles kept.
void ParticleSystem::PlaySelf() {
  if (m_Playing) return;
  m_Playing = m_Emitting = true;
  m_Time = 0;
  m_RateCarry = 0;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Awake() {
  m_Random.Seed(static_cast<uint64_t>(scene().random().Range(0, INT_MAX)));
}

// An emitter built at run time is enabled the moment it is added, before its builder has set
// playOnAwake: the setting is read at its first frame instead.
void ParticleSystem::OnEnable() { m_AutoPlayDue = true; }

void ParticleSystem::Update() {
  if (m_AutoPlayDue) {
    m_AutoPlayDue = false;
    if (playOnAwake) PlaySelf();
  }
  Simulate(scene().clock().deltaTime());
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  const float fall = gravityModifier * kGravity * dt;
  for (Particle& p : m_Particles) {
    p.age += dt;
    p.velocity.y -= fall;
    p.position += p.velocity * dt;
    if (fadeOut) p.color.a = p.startColorAlpha * Clamp01(1 - p.age / p.lifetime);
  }
  m_Particles.erase(std::remove_if(m_Particles.begin(), m_Particles.end(),
                                   [](const Particle& p) { return p.age >= p.lifetime; }),
                    m_Particles.end());
  if (m_Emitting) {
    const float cycle = std::max(duration, kShortestCycle);
    float from = m_Time, to = m_Time + dt;
    while (m_Emitting && to >= cycle) {
      EmitOverCycle(from, cycle);
      from = 0;
      to -= cycle;
      if (!loop) {
        m_Emitting = false;
        to = cycle;
      }
    }
    if (m_Emitting) EmitOverCycle(from, to);
    m_Time = to;
  }
  if (m_Playing && !m_Emitting && m_Particles.empty()) m_Playing = false;
}

// The rate's particles and the bursts due in [from, to) of the cycle.
void ParticleSystem::EmitOverCycle(float from, float to) {
  m_RateCarry += std::max(0.0f, rateOverTime) * (to - from);
  const int due = static_cast<int>(m_RateCarry);
  m_RateCarry -= static_cast<float>(due);
  Emit(due);
  for (const ParticleBurst& b : bursts)
    if (b.time >= from && b.time < to) Emit(b.count);
}

// Every particle takes the same draws in the same order, so the sequence never depends on
// which ranges are constant.
void ParticleSystem::Spawn() {
  const float angle = m_Random.Range(-shapeAngle, shapeAngle);
  const float radius = shapeRadius * std::sqrt(m_Random.Value());
  const float around = m_Random.Range(0.0f, 360.0f);
  const float speed = Draw(startSpeed);
  const float size = Draw(startSize);
  const float lifetime = Draw(startLifetime);
  if (static_cast<int>(m_Particles.size()) >= maxParticles || lifetime <= 0) return;
  Particle p;
  p.position = Rotate({radius, 0}, around);
  p.velocity = Rotate({0, 1}, angle) * speed;
  p.size = size;
  p.color = startColor;
  p.startColorAlpha = startColor.a;
  p.lifetime = lifetime;
  m_Particles.push_back(p);
}

}  // namespace engine

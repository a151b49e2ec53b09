#pragma once
// A particle emitter whose particles the front end draws (each a `sprite` square of its size
// and colour, at its position in the emitter's local space, through the object's transform).
//
// Play starts a cycle of `duration` seconds: `rateOverTime` particles a second and the bursts at
// their times; a looping emitter starts the next cycle at the end of each one. Stop ends the
// emission and lets the living particles finish; Clear removes them at once. Play, Stop and
// Clear act on the emitters of the children too unless told otherwise.
//
// Each particle starts at a random point within `shapeRadius` of the emitter, moving at
// startSpeed in a random direction within `shapeAngle` degrees of the emitter's up (180: any
// direction), with startSize, startColor and startLifetime; gravity pulls it down by
// gravityModifier times 9.81 units per second squared. The random draws come from the emitter's
// own generator, seeded from the scene's Random when the emitter awakes, so a run is a seed and
// its inputs, and emitters never shift the game's own draws after that.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Random.h"

namespace engine {

// A value drawn uniformly between min and max for each particle (a constant when they match).
struct MinMax {
  float min = 0, max = 0;
  constexpr MinMax() = default;
  constexpr MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant reads as a plain number
  constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
};

struct Particle {
  Vec2 position;  // emitter's local space
  Vec2 velocity;  // local units per second
  float size = 1;
  Color color = Color::White();
  float startColorAlpha = 1;
  float age = 0;
  float lifetime = 1;
};

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 10;
};

class ParticleSystem : public Component {
 public:
  static constexpr float kGravity = 9.81f;

  float duration = 1;
  bool loop = true;
  // Plays from the first frame after the object becomes active (and each time it does again).
  bool playOnAwake = true;
  MinMax startLifetime{1};
  MinMax startSpeed{5};
  MinMax startSize{1};
  Color startColor = Color::White();
  float gravityModifier = 0;
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  float shapeAngle = 25;
  float shapeRadius = 0;
  // The particles fade to transparent over their lifetime.
  bool fadeOut = false;
  int maxParticles = 1000;
  std::string sprite = "particle/dot";

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits `count` particles now, playing or not.
  void Emit(int count);
  // From Play until Stop, or until a cycle that does not loop has ended and its last particle
  // died.
  bool isPlaying() const { return m_Playing; }
  bool isEmitting() const { return m_Emitting; }
  // Playing, or particles still alive.
  bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
  const std::vector<Particle>& particles() const { return m_Particles; }
  int particleCount() const { return static_cast<int>(m_Particles.size()); }
  // Seconds into the current cycle.
  float time() const { return m_Time; }

  // Advances the emitter by dt seconds (Update does this with the frame's time).
  void Simulate(float dt);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  template <class Fn>
  void ForEach(bool withChildren, Fn fn);
  void PlaySelf();
  void Spawn();
  void EmitOverCycle(float from, float to);
  float Draw(MinMax range) { return m_Random.Range(range.min, range.max); }

  std::vector<Particle> m_Particles;
  Random m_Random;
  bool m_Playing = false;
  bool m_Emitting = false;
  float m_Time = 0;
  float m_RateCarry = 0;  // the fraction of a particle owed by the rate so far
  bool m_AutoPlayDue = false;  // enabled since the last frame: playOnAwake decides
};

}  // namespace engine

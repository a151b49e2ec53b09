#pragma once
// A one-shot particle burst of a board effect: the front end draws `count` sparks flying out from
// the object's position over `lifetime` seconds in `startColor`, from the moment Play() is called.
// The game only sets the colour and plays, stops or clears it.
#include "platform/Component.h"
#include "platform/Math.h"

class BurstParticles : public engine::Component {
 public:
  engine::Color startColor = engine::Color::White();
  int count = 16;
  float lifetime = 0.8f;   // seconds a spark lives
  float speed = 2.5f;      // world units per second at emission

  void Play();
  void Stop() { m_Playing = false; }
  void Clear() { m_Playing = false; m_Age = 0; }
  bool isPlaying() const { return m_Playing; }
  // Seconds since the last Play().
  float age() const { return m_Age; }
  void Update() override;

 private:
  bool m_Playing = false;
  float m_Age = 0;
};

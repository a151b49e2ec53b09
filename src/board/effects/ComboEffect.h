#pragma once
// A burst of sparks over a merging block (the board's burst, the HUD's white burst and the
// destroyed block's burst are all this effect); back to its pool after 1 s.
#include "board/Recycler.h"
#include "platform/Math.h"

namespace engine {
class ParticleSystem;
}

class ComboEffect : public Recycler {
 public:
  static constexpr float kLifetime = 1;
  engine::ParticleSystem* ps = nullptr;

  // `startColor` null keeps the template's colour.
  void Init(const engine::Color* startColor);

 private:
  bool m_HasTemplateColor = false;
  engine::Color m_TemplateColor;
};

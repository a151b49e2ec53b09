/*
 * Moves an image's alpha along a cosine from low to high and back, starting the cycle again on
 * each enable.
 */
#include "app/screens/Pulse.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"

namespace app {

void Pulse::OnEnable() {
  m_Time = 0;
  Update();
}

void Pulse::Update() {
  auto* picture = gameObject()->GetComponent<engine::Image>();
  if (!picture || period <= 0) return;
  m_Time = std::fmod(m_Time + scene().clock().deltaTime(), period);
  // The wave is 0 at time 0, 1 at half the period and 0 again at its end, so wrapping causes no
  // jump.
  const float wave = 0.5f - 0.5f * std::cos(6.2831853f * m_Time / period);
  picture->color.a = low + (high - low) * wave;
}

}  // namespace app

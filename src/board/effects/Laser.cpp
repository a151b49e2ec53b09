/*
 * Start reads the speed once, so Update writes a fixed value and the raise does not compound.
 */
#include "board/effects/Laser.h"

void Laser::Start() {
  m_HasSpeed = material && material->HasProperty(kSpeedProperty);
  if (!m_HasSpeed) return;
  m_Speed = material->vectors[kSpeedProperty];
  m_Speed[0] *= 1.5f;
  m_Speed[2] *= 1.5f;
}

void Laser::Update() {
  if (m_HasSpeed) material->vectors[kSpeedProperty] = m_Speed;
}

/*
 * Ages a playing burst by the scene clock and stops it at its lifetime.
 */
#include "board/effects/BurstParticles.h"

#include "platform/Scene.h"

void BurstParticles::Play() {
  m_Playing = true;
  m_Age = 0;
}

void BurstParticles::Update() {
  if (!m_Playing) return;
  m_Age += scene().clock().deltaTime();
  if (m_Age >= lifetime) m_Playing = false;
}

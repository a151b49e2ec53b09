/*
 * Shows a turn by scaling the width with the cosine of a growing angle.
 */
#include "board/effects/Rotate.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"

void Rotate::Start() {
  // Each frame scales from this width, not from the last frame's.
  m_StartScale = transform().localScale();
  angle = 0;
}

void Rotate::Update() {
  angle = std::fmod(angle + kDegreesPerSecond * scene().clock().deltaTime(), 360.0f);
  transform().SetLocalScale({m_StartScale.x * std::cos(angle * engine::kDeg2Rad), m_StartScale.y});
}

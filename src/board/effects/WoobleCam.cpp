/*
 * Adds two sine waves to the shear saved at Start and restores that shear when disabled.
 */
#include "board/effects/WoobleCam.h"

#include <cmath>

#include "platform/Scene.h"

void WoobleCam::Start() {
  m_StartShear = scene().screen().cameraShear;
  m_StartTime = scene().clock().time();
  m_Started = true;
}

void WoobleCam::Update() {
  const float t = static_cast<float>(scene().clock().time() - m_StartTime);
  scene().screen().cameraShear = {m_StartShear.x + 0.1f * std::sin(1.2f * t),
                                  m_StartShear.y + 0.1f * std::sin(1.5f * t)};
}

void WoobleCam::OnDisable() {
  // Before Start no shear has been saved, and restoring would overwrite the camera's own.
  if (m_Started) scene().screen().cameraShear = m_StartShear;
}

/*
 * Throws a destroyed block's picture up and sideways with a spin, then lets the recycle timer
 * return it to the pool.
 */
#include "board/BreakHexagon.h"

#include "platform/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Graphic.h"

void BreakHexagon::Break(const std::string& sprite, int showNum, float sideways) {
  if (m_Img) m_Img->sprite = sprite;
  if (m_TxtTmp) m_TxtTmp->SetText(std::to_string(showNum));
  // Normalising keeps the strength at 7 whatever the angle: `sideways` 1 gives about (4.95, 4.95),
  // 0 gives (0, 7).
  impulse = engine::Vec2{sideways, 1}.Normalized() * kForce;
  torque = kTorque;
  if (m_rb) {
    m_rb->bodyType = engine::BodyType::Dynamic;
    m_rb->AddForce(impulse, engine::ForceMode::Impulse);
    m_rb->AddTorque(torque, engine::ForceMode::Impulse);
  }
  RecycleDelay(kLife);
}

#pragma once
// The debris of a destroyed block: its picture and value fall out of view and go back to the
// pool after 2 seconds.
#include "board/Recycler.h"
#include "platform/Math.h"

namespace engine {
class Image;
class Text;
class Rigidbody2D;
}  // namespace engine

class BreakHexagon : public Recycler {
 public:
  static constexpr float kLife = 2;
  static constexpr float kForce = 7;
  static constexpr float kTorque = 10;

  engine::Text* m_TxtTmp = nullptr;
  engine::Image* m_Img = nullptr;
  engine::Rigidbody2D* m_rb = nullptr;
  // The push given at the break: an impulse of length 7 up and to a random side, torque 10.
  engine::Vec2 impulse;
  float torque = 0;

  // `sideways` in [-1, 1] picks the direction (sideways, 1) of the push.
  void Break(const std::string& sprite, int showNum, float sideways);
};

#pragma once
// A decoration that turns about its vertical axis at 100 degrees per second. In the flat scene the
// turn shows as the width following the cosine of the angle (the back face mirrored).
#include "platform/Component.h"
#include "platform/Math.h"

class Rotate : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = 100;
  float angle = 0;  // degrees turned since Start

  void Start() override;
  void Update() override;

 private:
  engine::Vec2 m_StartScale{1, 1};
};

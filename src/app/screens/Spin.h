#pragma once
// Turns its object at a steady rate while it is active: a busy indicator's arc.
#include "platform/Component.h"

namespace app {

class Spin : public engine::Component {
 public:
  float degreesPerSecond = 360;  // counter-clockwise, head first for the "particle/spinner" arc
  void Update() override;
};

}  // namespace app

#pragma once
// Swings its picture's opacity between two values while it is active, starting from the lower
// one each time it is switched on: a warning that draws the eye without covering what it marks.
#include "platform/Component.h"

namespace app {

class Pulse : public engine::Component {
 public:
  float low = 0.15f, high = 0.45f;  // opacity
  float period = 0.8f;              // seconds for low -> high -> low
  void OnEnable() override;
  void Update() override;

 private:
  float m_Time = 0;
};

}  // namespace app

#pragma once
// The press effect of buttons: bound in the scene to a button's press and release.
#include "platform/Component.h"

namespace engine {
class RectTransform;
}

class ButtonEventControl : public engine::Component {
 public:
  static constexpr float kPressDepth = 3;  // canvas units
  void ButtonDown(engine::RectTransform& rectTran);
  void ButtonUp(engine::RectTransform& rectTran);
};

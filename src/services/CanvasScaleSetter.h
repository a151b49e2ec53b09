#pragma once
// Adapts the interface scaling to the screen's shape: screens at least 1.775 times as tall as
// wide scale the canvas by width, shorter ones by height.
#include "platform/Component.h"

class CanvasScaleSetter : public engine::Component {
 public:
  static constexpr float kTallAspect = 1.775f;
  // Screen height / width in pixels; 1.775 until measured at Start.
  float screenAspect = kTallAspect;

  void Start() override;
  // Sets the canvas scaler's width-or-height match: 1 (height) below 1.775, else 0 (width).
  void ApplyCanvasScale();
};

#pragma once
// Adapts the interface scaling to the screen's shape: screens at least 1.775 times as tall as
// wide scale the canvas by width, shorter ones by height. Placed on the canvas; it measures the
// screen when it starts, and again when the front end reports a new shape (a resized window).
#include "platform/Component.h"

class CanvasScaleSetter : public engine::Component {
 public:
  static constexpr float kTallAspect = 1.775f;
  // Screen height / width in pixels; 1.775 until measured at Start.
  float screenAspect = kTallAspect;

  void Start() override;
  // Measures the screen's shape and applies the rule.
  void Measure();
  // Sets the canvas scaler's width-or-height match: 1 (height) below 1.775, else 0 (width).
  void ApplyCanvasScale();
};

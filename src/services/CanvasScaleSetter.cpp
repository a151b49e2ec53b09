/*
 * Derives the canvas scaling from the screen's shape: 1024 high by 768 wide gives 1.33, so height
 * decides.
 */
#include "services/CanvasScaleSetter.h"

#include "platform/RectTransform.h"
#include "platform/Scene.h"

void CanvasScaleSetter::Start() { Measure(); }

void CanvasScaleSetter::Measure() {
  const auto& screen = scene().screen();
  // Without a width there is no ratio to compute, so the previous aspect and scaling stay.
  if (screen.width <= 0) return;
  screenAspect = static_cast<float>(screen.height) / static_cast<float>(screen.width);
  ApplyCanvasScale();
}

void CanvasScaleSetter::ApplyCanvasScale() {
  float& match = scene().screen().matchWidthOrHeight;
  const float wanted = screenAspect < kTallAspect ? 1.0f : 0.0f;
  if (match == wanted) return;
  match = wanted;
  // Every placed rectangle depends on the canvas scale.
  engine::RectTransform::MarkChanged();
}

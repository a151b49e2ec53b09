#include "services/CanvasScaleSetter.h"

#include "platform/Scene.h"

void CanvasScaleSetter::Start() {
  const auto& screen = scene().screen();
  screenAspect = static_cast<float>(screen.height) / static_cast<float>(screen.width);
  ApplyCanvasScale();
}

void CanvasScaleSetter::ApplyCanvasScale() {
  scene().screen().matchWidthOrHeight = screenAspect < kTallAspect ? 1.0f : 0.0f;
}

/*
 * Adds speed times frame time to the object's local rotation on each update.
 */
#include "app/screens/Spin.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace app {

void Spin::Update() {
  engine::RectTransform& t = transform();
  // The wrap keeps the angle small, so float precision lasts: 350 + 20 becomes 10.
  t.SetLocalRotation(std::fmod(t.localRotation() + degreesPerSecond * scene().clock().deltaTime(), 360.0f));
}

}  // namespace app

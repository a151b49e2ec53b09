/*
 * Passes the launcher's engine calls straight on to the scene's physics, tweens and event system,
 * and keeps no state of its own.
 */
#include "board/ShooterEngine.h"

#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"

namespace ShooterEngine {

engine::RaycastHit2D CircleCast(engine::Scene& scene, engine::Vec2 origin, float radius,
                                engine::Vec2 direction, float distance, int layerMask) {
  return scene.physics().CircleCast(origin, radius, direction, distance, layerMask);
}

engine::RaycastHit2D Raycast(engine::Scene& scene, engine::Vec2 origin, engine::Vec2 direction,
                             float distance, int layerMask) {
  return scene.physics().Raycast(origin, direction, distance, layerMask);
}

void Slide(engine::RectTransform& t, engine::Vec2 end, float duration) {
  engine::DOAnchorPos(t, end, duration);
}

// The slide is found by the transform's address among the tweens of the current scene, so one
// running in another scene's tweens is not reached.
void KillSlide(engine::RectTransform& t) { engine::Scene::Current()->tweens().Kill(&t); }

bool TouchOverControl(engine::Scene& scene) { return scene.events().IsPointerOverGameObject(); }

}  // namespace ShooterEngine

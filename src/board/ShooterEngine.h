#pragma once
// The engine calls of the launcher in one place: the physics queries of the aim, the loaded
// block's slide and the "touch began over a screen control" test.
#include "platform/Math.h"
#include "platform/physics/Physics2D.h"

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace ShooterEngine {

engine::RaycastHit2D CircleCast(engine::Scene& scene, engine::Vec2 origin, float radius,
                                engine::Vec2 direction, float distance, int layerMask);
engine::RaycastHit2D Raycast(engine::Scene& scene, engine::Vec2 origin, engine::Vec2 direction,
                             float distance, int layerMask);
// Moves the anchored position to `end` over `duration` seconds (out-quad).
void Slide(engine::RectTransform& t, engine::Vec2 end, float duration);
void KillSlide(engine::RectTransform& t);
bool TouchOverControl(engine::Scene& scene);

}  // namespace ShooterEngine

/*
 * Tests a canvas point in the rectangle's own local space, and clips an object as soon as one
 * enabled mask among its ancestors misses the point.
 */
#include "platform/ui/RectMask.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace engine {

bool RectContainsCanvasPoint(const RectTransform& transform, Vec2 canvas) {
  const Vec2 scale = transform.lossyScale();
  // A zero scale has no inverse, so this check must come before the conversion to local space.
  if (scale.x == 0 || scale.y == 0) return false;
  const Vec2 local = transform.CanvasToLocal(canvas);
  const Vec2 size = transform.size();
  const Vec2 pivot = transform.pivot();
  // The pivot is the local origin: width 100 with pivot.x 0.25 spans -25 to 75.
  const Rect rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  return rect.Contains(local);
}

bool RectMask::Contains(Vec2 canvas) const { return RectContainsCanvasPoint(transform(), canvas); }

bool RectMask::IsClipped(const GameObject& object, Vec2 canvas) {
  for (const GameObject* o = object.parent(); o; o = o->parent()) {
    const auto* mask = o->GetComponent<RectMask>();
    if (mask && mask->enabled() && !mask->Contains(canvas)) return true;
  }
  return false;
}

}  // namespace engine

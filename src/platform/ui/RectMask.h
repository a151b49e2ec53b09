#pragma once
// Clips the object's children to its rectangle: the front end draws them only inside it, and
// touches outside it do not reach them. The viewport of a scroll view carries one.
#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

class GameObject;
class RectTransform;

class RectMask : public Component {
 public:
  // True when the canvas point lies inside this mask's (possibly rotated or scaled) rectangle.
  bool Contains(Vec2 canvas) const;
  // True when some enabled mask above `object` (not the object itself) leaves the point out.
  static bool IsClipped(const GameObject& object, Vec2 canvas);
};

// True when the canvas point lies inside the transform's rectangle, through its rotation and
// scale; a rectangle squashed to nothing contains no point.
bool RectContainsCanvasPoint(const RectTransform& transform, Vec2 canvas);

}  // namespace engine

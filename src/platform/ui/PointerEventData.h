#pragma once
// What a UI handler learns about the touch. Screen positions are pixels with the origin at the
// bottom left (as Input gives them); canvas positions are canvas units (Scene::ScreenToCanvas).
#include "platform/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
  Vec2 position;              // screen pixels, now
  Vec2 delta;                 // screen pixels moved since the last frame
  Vec2 pressPosition;         // screen pixels where the touch began
  Vec2 canvasPosition;        // canvas units, now
  Vec2 canvasDelta;           // canvas units moved since the last frame
  Vec2 pressCanvasPosition;   // canvas units where the touch began
  GameObject* pointerCurrentRaycast = nullptr;  // the top receiving graphic under the touch
  GameObject* rawPointerPress = nullptr;        // what the touch began on
  GameObject* pointerPress = nullptr;           // the object that took the press, if any
  GameObject* pointerDrag = nullptr;            // the object that takes drags, if any
  bool dragging = false;
  double pressTime = 0;  // game seconds when the touch began
};

}  // namespace engine

/*
 * Advances progress by the frame's share of the duration, settles what happens past either end,
 * then places and scales the object. Listeners run last, when the object already stands at the end
 * point.
 */
#include "board/effects/MyBezierSplineWalker.h"

#include "board/effects/MyBezierSpline.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

void MyBezierSplineWalker::Update() {
  if (!bMoving || !spline) return;
  // A duration of zero or less gives a step of 1, the whole path in one frame.
  const float step = duration > 0 ? scene().clock().deltaTime() / duration : 1.0f;
  bool completed = false;
  if (goingForward) {
    progress += step;
    if (progress > 1) {
      switch (mode) {
        case SplineWalkerMode::Once:
          progress = 1;
          bMoving = false;
          completed = true;
          break;
        case SplineWalkerMode::Loop:
          progress -= 1;
          break;
        case SplineWalkerMode::PingPong:
          // The overshoot is reflected: 1.1 becomes 0.9, heading back.
          progress = 2 - progress;
          goingForward = false;
          break;
      }
    }
  } else {
    progress -= step;
    if (progress < 0) {
      progress = -progress;
      goingForward = true;
    }
  }
  transform().SetPosition(spline->GetPoint(progress));
  // With scaleEnd 0.55, progress 0.5 gives scale 0.775.
  transform().SetLocalScale(1 - (1 - scaleEnd) * progress);
  if (completed) {
    // A listener may start the walker again; it then runs on a fresh copy of the list.
    const auto listeners = onMyPathCompleted;
    for (const auto& fn : listeners) fn();
  }
}

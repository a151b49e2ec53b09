#pragma once
// Flies its object (a reward icon) along a spline with the walker on the same object, then hides
// it.
#include "platform/Component.h"
#include "platform/Math.h"

class MyBezierSpline;
class MyBezierSplineWalker;

class ItemMoving : public engine::Component {
 public:
  MyBezierSpline* myBezierSpline = nullptr;
  MyBezierSplineWalker* myBezierSplineWalker = nullptr;

  void Awake() override;
  // Shows the object at the world position `startPos`, scale 1, and starts the walk.
  void Moving(engine::Vec2 startPos);
  void OnMyPathCompleted();
};

#pragma once
// Moves its object along a spline over `duration` seconds, shrinking it from scale 1 down to
// `scaleEnd` on the way.
#include <functional>
#include <vector>

#include "platform/Component.h"

class MyBezierSpline;

enum class SplineWalkerMode { Once = 0, Loop = 1, PingPong = 2 };

class MyBezierSplineWalker : public engine::Component {
 public:
  MyBezierSpline* spline = nullptr;
  float scaleEnd = 0.55f;
  float duration = 1;
  SplineWalkerMode mode = SplineWalkerMode::Once;
  float progress = 0;
  bool goingForward = true;
  bool bMoving = true;
  // Raised once when a walk in Once mode reaches the end.
  std::vector<std::function<void()>> onMyPathCompleted;

  void InitMove(MyBezierSpline* s, float d) { spline = s; duration = d; }
  // Starts from the end the walker is heading away from.
  void SetStartMove() {
    bMoving = true;
    progress = goingForward ? 0.0f : 1.0f;
  }
  void Update() override;
};

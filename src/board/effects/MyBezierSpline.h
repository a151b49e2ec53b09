#pragma once
// A chain of cubic curves through control points in this object's local space (canvas units):
// 3n + 1 points for n curves, consecutive curves sharing their end point.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class MyBezierSpline : public engine::Component {
 public:
  std::vector<engine::Vec2> points;

  int CurveCount() const { return points.size() < 4 ? 0 : static_cast<int>((points.size() - 1) / 3); }
  // The world position at t in [0, 1] along the whole chain (t >= 1 is the last point). A spline
  // with fewer than four points yields its first point, or the object's own position.
  engine::Vec2 GetPoint(float t) const;
};

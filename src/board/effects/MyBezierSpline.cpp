/*
 * Maps one t over the whole chain to a curve and a t within it, then converts the local point to
 * world units.
 */
#include "board/effects/MyBezierSpline.h"

#include "board/effects/MyBezier.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

engine::Vec2 MyBezierSpline::GetPoint(float t) const {
  const float toWorld = scene().screen().canvasToWorld();
  const int curves = CurveCount();
  if (curves == 0) {
    const engine::Vec2 local = points.empty() ? engine::Vec2{} : points.front();
    return transform().LocalToCanvas(local) * toWorld;
  }
  int i;
  // Without this case t = 1 would select a curve past the last one and read beyond the points.
  if (t >= 1) {
    t = 1;
    i = (curves - 1) * 3;
  } else {
    // With 2 curves, t = 0.75 becomes 1.5: curve 1, starting at point 3, with 0.5 left as its own
    // t.
    t = engine::Clamp01(t) * static_cast<float>(curves);
    const int curve = static_cast<int>(t);
    t -= static_cast<float>(curve);
    i = curve * 3;
  }
  const engine::Vec2 local = MyBezier::GetPoint(points[i], points[i + 1], points[i + 2], points[i + 3], t);
  return transform().LocalToCanvas(local) * toWorld;
}

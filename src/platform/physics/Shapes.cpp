#include "platform/physics/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::shapes {
namespace {

Vec2 ClampToBox(Vec2 p, Vec2 half) {
  return {std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y)};
}

// A sweep that starts overlapping or touching the shape: `n` is the outward normal at the surface
// point nearest the sweep's centre. The shape counts only when the sweep heads further in.
bool StartInside(Vec2 point, Vec2 n, Vec2 d, Contact& out) {
  if (Dot(d, n) >= 0) return false;
  out = Contact{0, n, point};
  return true;
}

// A circle of radius r against a circle (c, R) is a ray against the circle (c, R + r). The
// caller has made sure the sweep starts outside.
bool RayCircle(Vec2 c, float R, Vec2 o, Vec2 d, float r, float maxT, Contact& out) {
  const Vec2 m = o - c;
  const float s = R + r;
  const float cc = Dot(m, m) - s * s;
  const float b = Dot(m, d);
  if (b >= 0) return false;  // outside and not closing in
  const float disc = b * b - cc;
  if (disc < 0) return false;
  // The nearer root -b - sqrt(disc), in the form that keeps its precision when it is small.
  const float t = cc / (-b + std::sqrt(disc));
  if (t > maxT) return false;
  const Vec2 centroid = o + d * t;
  out.t = t;
  out.normal = s > 0 ? (centroid - c) / s : -d;
  out.point = c + out.normal * R;
  return true;
}

bool SweepCircle(const Shape& s, Vec2 o, Vec2 d, float r, float maxT, Contact& out) {
  const Vec2 m = o - s.centre;
  const float reach = s.radius + r;
  const float m2 = Dot(m, m);
  if (m2 <= reach * reach) {
    const Vec2 n = m2 > 0 ? m / std::sqrt(m2) : -d;
    return StartInside(s.centre + n * s.radius, n, d, out);
  }
  return RayCircle(s.centre, s.radius, o, d, r, maxT, out);
}

// A circle of radius r against an axis-aligned box is a ray against the box grown by r with
// rounded corners: the ray enters the grown box either across a flat side or in one of its
// corner squares, where only the corner's circle of radius r can be met (the rounded box is
// convex, and leaving a corner square inside the grown box passes through that circle).
bool SweepBox(const Shape& s, Vec2 o, Vec2 d, float r, float maxT, Contact& out) {
  const Vec2 m = o - s.centre;
  const Vec2 h = s.half;
  const Vec2 q = ClampToBox(m, h);
  const float gap2 = (m - q).SqrLength();
  if (gap2 <= r * r) {
    if (gap2 > 0) return StartInside(s.centre + q, (m - q) / std::sqrt(gap2), d, out);
    // The centre is inside the box itself: the nearest side holds the surface point.
    const float sx = std::copysign(1.0f, m.x), sy = std::copysign(1.0f, m.y);
    if (h.x - std::fabs(m.x) <= h.y - std::fabs(m.y))
      return StartInside(s.centre + Vec2{sx * h.x, m.y}, Vec2{sx, 0}, d, out);
    return StartInside(s.centre + Vec2{m.x, sy * h.y}, Vec2{0, sy}, d, out);
  }

  const float grown[2] = {h.x + r, h.y + r};
  const float from[2] = {m.x, m.y};
  const float dir[2] = {d.x, d.y};
  float enter = -INFINITY, exit = INFINITY;
  int axis = 0;
  for (int i = 0; i < 2; ++i) {
    if (dir[i] == 0) {
      if (std::fabs(from[i]) > grown[i]) return false;
      continue;
    }
    float t1 = (-grown[i] - from[i]) / dir[i];
    float t2 = (grown[i] - from[i]) / dir[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      axis = i;
    }
    exit = std::min(exit, t2);
  }
  if (enter > exit || exit < 0 || enter > maxT) return false;
  enter = std::max(enter, 0.0f);  // starting in a corner square of the grown box
  const Vec2 p = m + d * enter;
  if (r > 0 && std::fabs(p.x) > h.x && std::fabs(p.y) > h.y) {
    const Vec2 corner{std::copysign(h.x, p.x), std::copysign(h.y, p.y)};
    return RayCircle(s.centre + corner, 0, o, d, r, maxT, out);
  }
  const Vec2 normal = axis == 0 ? Vec2{d.x > 0 ? -1.0f : 1.0f, 0} : Vec2{0, d.y > 0 ? -1.0f : 1.0f};
  out.t = enter;
  out.normal = normal;
  out.point = s.centre + ClampToBox(p - normal * r, h);
  return true;
}

}  // namespace

bool Sweep(const Shape& s, Vec2 o, Vec2 d, float r, float maxT, Contact& out) {
  return s.circle ? SweepCircle(s, o, d, r, maxT, out) : SweepBox(s, o, d, r, maxT, out);
}

bool Overlap(const Shape& a, const Shape& b) {
  if (a.circle && b.circle) {
    const float reach = a.radius + b.radius;
    return (a.centre - b.centre).SqrLength() <= reach * reach;
  }
  if (!a.circle && !b.circle) {
    return std::fabs(a.centre.x - b.centre.x) <= a.half.x + b.half.x &&
           std::fabs(a.centre.y - b.centre.y) <= a.half.y + b.half.y;
  }
  const Shape& circle = a.circle ? a : b;
  const Shape& box = a.circle ? b : a;
  const Vec2 m = circle.centre - box.centre;
  return (m - ClampToBox(m, box.half)).SqrLength() <= circle.radius * circle.radius;
}

}  // namespace engine::shapes

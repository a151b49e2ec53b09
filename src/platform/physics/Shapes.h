#pragma once
// The physics library's own geometry: world shapes and the exact sweeps and overlap tests that
// the queries and trigger stays are built from. World units throughout.
#include "platform/Math.h"

namespace engine::shapes {

// A circle (centre, radius) or an axis-aligned box (centre, half extents).
struct Shape {
  Vec2 centre;
  Vec2 half;  // boxes only
  float radius = 0;  // circles only
  bool circle = true;
};

// Where a swept circle first touches a shape.
struct Contact {
  float t = 0;     // distance travelled by the swept circle's centre
  Vec2 normal;     // out of the shape
  Vec2 point;      // on the shape's surface
};

// Sweeps a circle of radius r (0: a ray) from o along the unit direction d, up to maxT. True with
// the contact when it touches the shape at a distance of at most maxT. A sweep that starts
// overlapping or touching the shape meets it at t = 0 if it heads further in (against the outward
// normal at the surface point nearest o; the normal is -d when o is a circle's centre) and then
// reports that normal and point; heading out or along the surface it does not meet it at all.
bool Sweep(const Shape& s, Vec2 o, Vec2 d, float r, float maxT, Contact& out);

// True when the two shapes overlap or touch.
bool Overlap(const Shape& a, const Shape& b);

}  // namespace engine::shapes

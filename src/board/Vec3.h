#pragma once
// A path point of a shot: a world position and a tag in z (90 marks a wall bounce, 0 the target
// cell's centre).
#include "platform/Math.h"

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(engine::Vec2 p, float z_ = 0) : x(p.x), y(p.y), z(z_) {}
  constexpr engine::Vec2 xy() const { return {x, y}; }
  constexpr bool operator==(const Vec3&) const = default;
};

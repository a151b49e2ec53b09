/*
 * Float 2D maths as plain values: the functions share no state, and only the compound operators
 * change an operand. Angles come in as degrees and are turned into radians just at the
 * trigonometric calls. The interpolating functions take t as given, so callers that need it kept
 * between 0 and 1 use Clamp01 first.
 */
#pragma once
// Small value types of the engine: 2D vectors, colours and rectangles.
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrLength() const { return x * x + y * y; }
  // A length of 1e-9 or less gives {0, 0} instead of a division by almost nothing, so callers must
  // allow for a result that is not of unit length. {3, 4} gives {0.6, 0.8}.
  Vec2 Normalized() const {
    const float l = Length();
    return l > 1e-9f ? Vec2{x / l, y / l} : Vec2{};
  }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// The z part of the 3D cross product, positive when b lies counter-clockwise of a: {1, 0} and {0,
// 1} give 1.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
// Counter-clockwise with y up: {1, 0} turned by 90 degrees gives {0, 1}, up to rounding.
inline Vec2 Rotate(Vec2 v, float degrees) {
  const float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// Reflects a direction on a surface of unit normal n.
constexpr Vec2 Reflect(Vec2 d, Vec2 n) { return d - n * (2 * Dot(d, n)); }
constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
constexpr float LerpF(float a, float b, float t) { return a + (b - a) * t; }

// A colour with components from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // From 0xRRGGBB and an alpha from 0 to 1.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    // Bits above the lowest 24 are masked off, while alpha passes unclamped. 0xFF8000 gives r = 1,
    // g = 128 / 255 (about 0.502) and b = 0.
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
            alpha};
  }
};
constexpr Color LerpColor(Color a, Color b, float t) {
  return {LerpF(a.r, b.r, t), LerpF(a.g, b.g, t), LerpF(a.b, b.b, t), LerpF(a.a, b.a, t)};
}

// An axis-aligned rectangle by its lower-left corner and size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool Contains(Vec2 p) const {
    // Points on an edge count as inside, so two rectangles that touch both contain their shared
    // edge.
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace engine

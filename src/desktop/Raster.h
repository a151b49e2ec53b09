#pragma once
// A small software painter for the sprite recipes: shapes given by signed distance functions,
// anti-aliased by their distance, composited in premultiplied colour.
//
// The unit frame of a pixmap has its origin at the centre, y up, and one unit is half the
// shorter side in pixels, so a square picture spans -1..1 both ways and a wider one spans
// -halfX()..halfX(). Distances are in units; the painter turns them into pixels for the edge.
#include <functional>
#include <vector>

#include "platform/Math.h"

struct SDL_Surface;

namespace desktop {

using engine::Color;
using engine::Vec2;

// Negative inside, positive outside, in units.
using Sdf = std::function<float(Vec2)>;
using Paint = std::function<Color(Vec2)>;

class Pixmap {
 public:
  Pixmap(int width, int height);
  int width() const { return m_W; }
  int height() const { return m_H; }
  float unit() const { return m_Unit; }
  float halfX() const { return m_W / (2 * m_Unit); }
  float halfY() const { return m_H / (2 * m_Unit); }

  // Paints `paint` over the pixmap where `shape` is inside. `blur` (units) softens the edge
  // over that distance on both sides; 0 gives a one-pixel anti-aliased edge.
  void Draw(const Sdf& shape, const Paint& paint, float blur = 0);
  void Draw(const Sdf& shape, Color color, float blur = 0);
  // Composites a straight colour over pixel (x, y) (y down); outside pixels are ignored.
  void Put(int x, int y, Color c);
  // Composites `src` over this pixmap with its top-left corner at pixel (x, y).
  void Blit(const Pixmap& src, int x, int y);
  // True when every pixel is fully opaque (drawn without blending).
  bool Opaque() const;
  // Straight (not premultiplied) colour of a pixel, y down from the top.
  Color At(int x, int y) const;
  // A new ARGB8888 surface with straight alpha; the caller frees it.
  SDL_Surface* ToSurface() const;

 private:
  friend Pixmap WithDropShadow(const Pixmap& src, int margin, int offset, float alpha);
  int m_W, m_H;
  float m_Unit;
  std::vector<float> m_Px;  // premultiplied r, g, b, a per pixel, rows from the top
};

// `src` over its own soft shadow: the shadow is src's outline blurred over `margin` pixels and
// moved down by `offset` pixels; the result is (w + 2 margin) x (h + 2 margin + offset) with src
// at (margin, margin).
Pixmap WithDropShadow(const Pixmap& src, int margin, int offset, float alpha);

namespace sdf {
Sdf Circle(Vec2 centre, float radius);
Sdf Box(Vec2 centre, Vec2 half, float cornerRadius = 0);
// A box turned by `degrees` counter-clockwise about its centre.
Sdf RotatedBox(Vec2 centre, Vec2 half, float degrees, float cornerRadius = 0);
Sdf Capsule(Vec2 a, Vec2 b, float radius);
// Any simple polygon (exact distance).
Sdf Polygon(std::vector<Vec2> points);
// A flat-topped hexagon filling the box of half extents `half`, corners rounded by `radius`.
Sdf Hexagon(Vec2 half, float radius);
// A star of `points` tips between the radii.
Sdf Star(Vec2 centre, float outer, float inner, int points, float rotationDegrees = 90);
Sdf Ring(Sdf shape, float halfWidth);  // a band along the shape's edge
Sdf Union(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);  // a without b
Sdf Intersect(Sdf a, Sdf b);
Sdf Offset(Sdf a, float by);  // grows (by > 0) or shrinks the shape
Sdf Move(Sdf a, Vec2 by);
}  // namespace sdf

// Paints.
Paint VerticalGradient(Color top, Color bottom, float yTop, float yBottom);
Color Shade(Color c, float factor);             // darker below 1, lighter above (towards white)
Color WithAlpha(Color c, float a);

}  // namespace desktop

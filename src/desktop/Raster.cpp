/*
 * Paints shapes into a float pixmap and turns it into an SDL surface. A shape is a function from a
 * point to its signed distance, built by nesting the sdf functions; Draw samples it at each pixel
 * centre, makes coverage from the distance and lays the paint's colour over what is there. Pixels
 * stay premultiplied until At divides the alpha out, which ToSurface relies on for its
 * straight-alpha output.
 */
#include "desktop/Raster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace desktop {

// At least 1 x 1, so m_Unit is never zero and can be divided by. The pixels start fully
// transparent.
Pixmap::Pixmap(int width, int height)
    : m_W(std::max(1, width)), m_H(std::max(1, height)),
      m_Unit(std::min(m_W, m_H) / 2.0f), m_Px(static_cast<size_t>(m_W) * m_H * 4, 0.0f) {}

void Pixmap::Draw(const Sdf& shape, const Paint& paint, float blur) {
  // Half the width of the edge in pixels; the floor of 0.5 gives the one-pixel edge when there is
  // no blur.
  const float soft = std::max(blur * m_Unit, 0.5f);
  for (int y = 0; y < m_H; ++y) {
    // Row 0 is the top but units run upwards: in a 4 x 4 pixmap its centre is at (2 - 0.5) / 2 =
    // 0.75.
    const float uy = (m_H / 2.0f - (y + 0.5f)) / m_Unit;
    for (int x = 0; x < m_W; ++x) {
      const Vec2 p{((x + 0.5f) - m_W / 2.0f) / m_Unit, uy};
      const float d = shape(p) * m_Unit;
      if (d >= soft) continue;
      // Coverage falls linearly from 1 at -soft to 0 at +soft, so a pixel centred on the outline
      // gets 0.5.
      float cover = d <= -soft ? 1.0f : 0.5f - d / (2 * soft);
      if (blur > 0) cover = cover * cover * (3 - 2 * cover);  // smooth falloff for shadows
      const Color c = paint(p);
      const float a = c.a * cover;
      float* px = &m_Px[(static_cast<size_t>(y) * m_W + x) * 4];
      const float keep = 1 - a;
      px[0] = c.r * a + px[0] * keep;
      px[1] = c.g * a + px[1] * keep;
      px[2] = c.b * a + px[2] * keep;
      px[3] = a + px[3] * keep;
    }
  }
}

void Pixmap::Draw(const Sdf& shape, Color color, float blur) {
  Draw(shape, [color](Vec2) { return color; }, blur);
}

void Pixmap::Put(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= m_W || y >= m_H || c.a <= 0) return;
  float* d = &m_Px[(static_cast<size_t>(y) * m_W + x) * 4];
  const float keep = 1 - c.a;
  d[0] = c.r * c.a + d[0] * keep;
  d[1] = c.g * c.a + d[1] * keep;
  d[2] = c.b * c.a + d[2] * keep;
  d[3] = c.a + d[3] * keep;
}

void Pixmap::Blit(const Pixmap& src, int x, int y) {
  for (int sy = 0; sy < src.m_H; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= m_H) continue;
    for (int sx = 0; sx < src.m_W; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= m_W) continue;
      const float* s = &src.m_Px[(static_cast<size_t>(sy) * src.m_W + sx) * 4];
      if (s[3] <= 0) continue;
      float* d = &m_Px[(static_cast<size_t>(dy) * m_W + dx) * 4];
      const float keep = 1 - s[3];
      // The source is premultiplied already, so its colour is not multiplied by alpha again, as
      // Put must do.
      for (int k = 0; k < 4; ++k) d[k] = s[k] + d[k] * keep;
    }
  }
}

bool Pixmap::Opaque() const {
  // The tolerance allows for float rounding; 0.999 still becomes byte 255 in ToSurface.
  for (size_t i = 3; i < m_Px.size(); i += 4)
    if (m_Px[i] < 0.999f) return false;
  return true;
}

namespace {
// Three passes of a box blur approach a Gaussian.
void BoxBlur(std::vector<float>& a, int w, int h, int radius) {
  if (radius <= 0) return;
  std::vector<float> tmp(a.size());
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) {
      float sum = 0;
      const float* row = &a[static_cast<size_t>(y) * w];
      // The clamp only keeps the index valid; the factor at the end makes samples beyond the row
      // count as zero.
      for (int x = -radius; x <= radius; ++x) sum += row[std::clamp(x, 0, w - 1)] * (x >= 0 && x < w);
      for (int x = 0; x < w; ++x) {
        tmp[static_cast<size_t>(y) * w + x] = sum / (2 * radius + 1);
        // The window slides by one sample, so the cost does not grow with the radius: with radius
        // 2, going from x = 5 to 6 drops sample 3 and adds 8.
        const int out = x - radius, in = x + radius + 1;
        if (out >= 0) sum -= row[out];
        if (in < w) sum += row[in];
      }
    }
    // Columns read tmp and write back to a, where the next pass starts.
    for (int x = 0; x < w; ++x) {
      float sum = 0;
      for (int y = 0; y <= radius && y < h; ++y) sum += tmp[static_cast<size_t>(y) * w + x];
      for (int y = 0; y < h; ++y) {
        a[static_cast<size_t>(y) * w + x] = sum / (2 * radius + 1);
        const int out = y - radius, in = y + radius + 1;
        if (out >= 0) sum -= tmp[static_cast<size_t>(out) * w + x];
        if (in < h) sum += tmp[static_cast<size_t>(in) * w + x];
      }
    }
  }
}
}  // namespace

Pixmap WithDropShadow(const Pixmap& src, int margin, int offset, float alpha) {
  const int w = src.width() + 2 * margin, h = src.height() + 2 * margin + offset;
  std::vector<float> shade(static_cast<size_t>(w) * h, 0.0f);
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x)
      shade[static_cast<size_t>(y + margin + offset) * w + x + margin] = src.At(x, y).a;
  BoxBlur(shade, w, h, std::max(1, margin / 2));
  Pixmap out(w, h);
  // Only alpha is written; with the colour left at zero the shadow is black.
  for (size_t i = 0; i < shade.size(); ++i) out.m_Px[i * 4 + 3] = shade[i] * alpha;
  out.Blit(src, margin, margin);
  return out;
}

// Does not check bounds: x and y must lie inside the pixmap. Clear pixels return early to avoid
// dividing by zero.
Color Pixmap::At(int x, int y) const {
  const float* px = &m_Px[(static_cast<size_t>(y) * m_W + x) * 4];
  if (px[3] <= 0) return Color::Clear();
  return {px[0] / px[3], px[1] / px[3], px[2] / px[3], px[3]};
}

SDL_Surface* Pixmap::ToSurface() const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, m_W, m_H, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  auto byte = [](float v) { return static_cast<Uint32>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (int y = 0; y < m_H; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < m_W; ++x) {
      const Color c = At(x, y);
      row[x] = (byte(c.a) << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
    }
  }
  return s;
}

namespace sdf {

Sdf Circle(Vec2 c, float r) {
  return [=](Vec2 p) { return (p - c).Length() - r; };
}

Sdf Box(Vec2 c, Vec2 half, float r) {
  return [=](Vec2 p) {
    // q is measured from the box shrunk by r. With half (1, 1) and r 0.2, the square corner (1, 1)
    // gives q (0.2, 0.2) and distance 0.283 - 0.2 = 0.083, outside the rounding; the centre gives
    // -0.8 - 0.2 = -1.
    const Vec2 q{std::fabs(p.x - c.x) - half.x + r, std::fabs(p.y - c.y) - half.y + r};
    const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
  };
}

Sdf RotatedBox(Vec2 c, Vec2 half, float degrees, float r) {
  Sdf box = Box({}, half, r);
  // Turning the point back is the same as turning the box.
  return [=](Vec2 p) { return box(engine::Rotate(p - c, -degrees)); };
}

Sdf Capsule(Vec2 a, Vec2 b, float r) {
  return [=](Vec2 p) {
    const Vec2 pa = p - a, ba = b - a;
    // How far along the segment the nearest point lies, held to its ends. The tiny floor keeps a
    // segment of no length finite, and it becomes a circle.
    const float h = std::clamp(engine::Dot(pa, ba) / std::max(engine::Dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return (pa - ba * h).Length() - r;
  };
}

// Needs at least one point, since v[0] is read at once. Distances stay squared until the end, so
// one root is enough.
Sdf Polygon(std::vector<Vec2> v) {
  return [v = std::move(v)](Vec2 p) {
    float d = engine::Dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const Vec2 e = v[j] - v[i], w = p - v[i];
      const float h = std::clamp(engine::Dot(w, e) / std::max(engine::Dot(e, e), 1e-9f), 0.0f, 1.0f);
      const Vec2 b = w - e * h;
      d = std::min(d, engine::Dot(b, b));
      // Each edge crossed by a ray from p towards +x flips the sign, so an odd count means inside,
      // whichever way the points wind. Pairing >= with < keeps a shared vertex from counting
      // twice.
      const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

Sdf Hexagon(Vec2 half, float r) {
  // Shrink towards the centre by the rounding, then grow back with round corners.
  const float k = std::max(0.0f, 1 - r / half.y);
  // With half.y 0.8 and r 0.08, k is 0.9: the flat side moves in to 0.72 and the rounding brings
  // it back to 0.8.
  const Vec2 h{half.x * k, half.y * k};
  Sdf poly = Polygon({{h.x, 0}, {h.x / 2, h.y}, {-h.x / 2, h.y}, {-h.x, 0}, {-h.x / 2, -h.y}, {h.x / 2, -h.y}});
  return [poly, r](Vec2 p) { return poly(p) - r; };
}

Sdf Star(Vec2 c, float outer, float inner, int n, float rot) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 2 * n; ++i) {
    // Tips and notches alternate, 180 / n degrees apart (36 for five tips), beginning with a tip
    // at rot.
    const float a = (rot + 180.0f * i / n) * engine::kDeg2Rad;
    const float rr = i % 2 ? inner : outer;
    pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
  }
  return Polygon(std::move(pts));
}

Sdf Ring(Sdf s, float w) {
  return [=](Vec2 p) { return std::fabs(s(p)) - w; };
}
// Taking the min or max of two distances keeps the sign right, but the value can differ from the
// true distance (inside a union, outside an intersection), which shows in wide blurs, Ring and
// Offset.
Sdf Union(Sdf a, Sdf b) {
  return [=](Vec2 p) { return std::min(a(p), b(p)); };
}
Sdf Subtract(Sdf a, Sdf b) {
  return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}
Sdf Intersect(Sdf a, Sdf b) {
  return [=](Vec2 p) { return std::max(a(p), b(p)); };
}
Sdf Offset(Sdf a, float by) {
  return [=](Vec2 p) { return a(p) - by; };
}
Sdf Move(Sdf a, Vec2 by) {
  return [=](Vec2 p) { return a(p - by); };
}

}  // namespace sdf

Paint VerticalGradient(Color top, Color bottom, float yTop, float yBottom) {
  return [=](Vec2 p) {
    // The two heights must differ, as they form the divisor. From 1 down to -1, a point at 0.5
    // gets t = 0.25.
    const float t = std::clamp((yTop - p.y) / (yTop - yBottom), 0.0f, 1.0f);
    return engine::LerpColor(top, bottom, t);
  };
}

Color Shade(Color c, float f) {
  if (f <= 1) return {c.r * f, c.g * f, c.b * f, c.a};
  // A factor of 1.25 goes a quarter of the way to white, so 0.6 becomes 0.7; 2 and above give
  // white.
  const float t = std::min(f - 1, 1.0f);
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace desktop

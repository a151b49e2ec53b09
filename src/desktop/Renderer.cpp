#include "desktop/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"

namespace desktop {
namespace {

using engine::Color;
using engine::Vec2;

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// The square boundary point of the unit box [0,1]^2 seen from its centre at `degrees`.
Vec2 BoxPoint(float degrees) {
  const float c = std::cos(degrees * engine::kDeg2Rad), s = std::sin(degrees * engine::kDeg2Rad);
  const float k = 0.5f / std::max(std::fabs(c), std::fabs(s));
  return {0.5f + c * k, 0.5f + s * k};
}

}  // namespace

// Local units of one object to target pixels (y down): p -> o + ex * p.x + ey * p.y.
struct Renderer::Affine {
  Vec2 o, ex, ey;
  bool axisAligned = true;
  Vec2 Map(Vec2 p) const { return o + ex * p.x + ey * p.y; }
};

Renderer::Renderer(SDL_Renderer* renderer)
    : m_Renderer(renderer),
      m_Fonts(std::make_unique<Fonts>()),
      m_Sprites(std::make_unique<SpriteCache>(renderer)),
      m_Texts(std::make_unique<TextCache>(renderer, *m_Fonts)) {
  SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() = default;

void Renderer::Collect(engine::Scene& scene) {
  struct Entry {
    int order;
    engine::GameObject* object;
  };
  std::vector<Entry> entries;
  std::vector<std::pair<engine::GameObject*, int>> stack;
  for (auto it = scene.roots().rbegin(); it != scene.roots().rend(); ++it) stack.push_back({*it, 0});
  while (!stack.empty()) {
    auto [o, inherited] = stack.back();
    stack.pop_back();
    if (!o->activeSelf()) continue;
    int order = inherited;
    if (const auto* c = o->GetComponent<engine::Canvas>(); c && c->enabled() && c->overrideSorting) order = c->sortingOrder;
    entries.push_back({order, o});
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back({*it, order});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  m_Order.clear();
  for (const auto& e : entries) m_Order.push_back(e.object);
}

void Renderer::Draw(engine::Scene& scene, SDL_Rect viewport) {
  m_Scene = &scene;
  m_Viewport = viewport;
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  SDL_SetRenderDrawColor(m_Renderer, 12, 10, 30, 255);
  SDL_RenderClear(m_Renderer);
  SDL_RenderSetClipRect(m_Renderer, &viewport);
  SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
  SDL_RenderFillRect(m_Renderer, &viewport);
  Collect(scene);
  for (engine::GameObject* o : m_Order) {
    for (const auto& c : o->components()) {
      if (!c->enabled()) continue;
      if (const auto* img = dynamic_cast<const engine::Image*>(c.get())) DrawImage(*o, *img);
      else if (const auto* txt = dynamic_cast<const engine::Text*>(c.get())) DrawText(*o, *txt);
    }
    if (m_Particles) DrawParticles(*o);
  }
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  m_Sprites->EndFrame();
  m_Texts->EndFrame();
}

void Renderer::Quad(const Affine& a, SDL_Texture* tex, Box b, Box uv, SDL_Color mod, const Box* clip) {
  if (clip) {
    const Box c{std::max(b.x0, clip->x0), std::max(b.y0, clip->y0), std::min(b.x1, clip->x1), std::min(b.y1, clip->y1)};
    if (c.x0 >= c.x1 || c.y0 >= c.y1) return;
    const float w = b.x1 - b.x0, h = b.y1 - b.y0;
    const float du = uv.x1 - uv.x0, dv = uv.y1 - uv.y0;
    uv = {uv.x0 + du * (c.x0 - b.x0) / w, uv.y0 + dv * (b.y1 - c.y1) / h, uv.x0 + du * (c.x1 - b.x0) / w,
          uv.y0 + dv * (b.y1 - c.y0) / h};
    b = c;
  }
  if (a.axisAligned) {
    const Vec2 p0 = a.Map({b.x0, b.y1}), p1 = a.Map({b.x1, b.y0});
    SDL_Rect dst{static_cast<int>(std::lround(std::min(p0.x, p1.x))), static_cast<int>(std::lround(std::min(p0.y, p1.y))), 0, 0};
    dst.w = static_cast<int>(std::lround(std::max(p0.x, p1.x))) - dst.x;
    dst.h = static_cast<int>(std::lround(std::max(p0.y, p1.y))) - dst.y;
    if (dst.w <= 0 || dst.h <= 0) return;
    if (!tex) {
      SDL_SetRenderDrawColor(m_Renderer, mod.r, mod.g, mod.b, mod.a);
      SDL_RenderFillRect(m_Renderer, &dst);
      return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SDL_Rect src{static_cast<int>(std::lround(uv.x0 * tw)), static_cast<int>(std::lround(uv.y0 * th)), 0, 0};
    src.w = static_cast<int>(std::lround(uv.x1 * tw)) - src.x;
    src.h = static_cast<int>(std::lround(uv.y1 * th)) - src.y;
    if (src.w <= 0 || src.h <= 0) return;
    // A texel or so of rounding between source and target would force a scaled copy.
    if (std::abs(src.w - dst.w) <= 1) src.w = std::min(dst.w, tw - src.x);
    if (std::abs(src.h - dst.h) <= 1) src.h = std::min(dst.h, th - src.y);
    SDL_SetTextureColorMod(tex, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(tex, mod.a);
    SDL_RenderCopy(m_Renderer, tex, &src, &dst);
    return;
  }
  const Vec2 corners[4] = {a.Map({b.x0, b.y1}), a.Map({b.x1, b.y1}), a.Map({b.x1, b.y0}), a.Map({b.x0, b.y0})};
  const SDL_FPoint uvs[4] = {{uv.x0, uv.y0}, {uv.x1, uv.y0}, {uv.x1, uv.y1}, {uv.x0, uv.y1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{std::round(corners[i].x), std::round(corners[i].y)}, mod, uvs[i]};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(m_Renderer, tex, v, 4, idx, 6);
}

void Renderer::Radial(const Affine& a, SDL_Texture* tex, Box b, SDL_Color mod, float amount, int origin) {
  // Clockwise from the origin side: 0 top, 1 right, 2 bottom, 3 left.
  const float start = 90.0f - 90.0f * (origin & 3);
  const float sweep = 360.0f * amount;
  std::vector<Vec2> pts{{0.5f, 0.5f}};
  pts.push_back(BoxPoint(start));
  // Corners of the box lie at 45 + k * 90 degrees; walk past each one inside the sweep.
  float corner = std::floor((start - 45.0f) / 90.0f) * 90.0f + 45.0f;
  if (corner >= start) corner -= 90.0f;
  for (; corner > start - sweep; corner -= 90.0f) pts.push_back(BoxPoint(corner));
  pts.push_back(BoxPoint(start - sweep));
  std::vector<SDL_Vertex> verts;
  for (const Vec2 p : pts) {
    const Vec2 local{b.x0 + p.x * (b.x1 - b.x0), b.y0 + p.y * (b.y1 - b.y0)};
    const Vec2 px = a.Map(local);
    verts.push_back({{std::round(px.x), std::round(px.y)}, mod, {p.x, 1 - p.y}});
  }
  std::vector<int> idx;
  for (size_t i = 1; i + 1 < verts.size(); ++i) idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
  SDL_RenderGeometry(m_Renderer, tex, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
}

void Renderer::NineSliced(const Affine& a, const SpriteCache::Entry& e, Box b, float cornerPx, float scale, SDL_Color mod,
                          const Box* clip) {
  // Slice sizes in local units; squeezed when the box is smaller than its corners.
  float l = e.slices.left / scale, r = e.slices.right / scale, t = e.slices.top / scale, bt = e.slices.bottom / scale;
  const float w = b.x1 - b.x0, h = b.y1 - b.y0;
  if (l + r > w) { const float k = w / (l + r); l *= k; r *= k; }
  if (t + bt > h) { const float k = h / (t + bt); t *= k; bt *= k; }
  const float xs[4] = {b.x0, b.x0 + l, b.x1 - r, b.x1};
  const float ys[4] = {b.y1, b.y1 - t, b.y0 + bt, b.y0};
  const float us[4] = {0, e.slices.left / float(e.w), (e.w - e.slices.right) / float(e.w), 1};
  const float vs[4] = {0, e.slices.top / float(e.h), (e.h - e.slices.bottom) / float(e.h), 1};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const Box cell{xs[col], ys[row + 1], xs[col + 1], ys[row]};
      if (cell.x1 - cell.x0 <= 1e-4f || cell.y1 - cell.y0 <= 1e-4f) continue;
      Quad(a, e.texture, cell, {us[col], vs[row], us[col + 1], vs[row + 1]}, mod, clip);
    }
}

namespace {

void Frame(const engine::Scene& scene, const engine::RectTransform& t, SDL_Rect vp, Vec2& o, Vec2& ex, Vec2& ey) {
  auto toTarget = [&](Vec2 local) {
    const Vec2 s = scene.CanvasToScreen(t.LocalToCanvas(local));
    return Vec2{vp.x + s.x, vp.y + (vp.h - s.y)};
  };
  o = toTarget({0, 0});
  ex = toTarget({1, 0}) - o;
  ey = toTarget({0, 1}) - o;
}

}  // namespace

void Renderer::DrawImage(const engine::GameObject& o, const engine::Image& img) {
  if (img.color.a <= 0.002f) return;
  const auto& t = o.transform();
  const Vec2 size = t.size();
  if (size.x <= 0 || size.y <= 0) return;
  Affine a;
  Frame(*m_Scene, t, m_Viewport, a.o, a.ex, a.ey);
  a.axisAligned = std::fabs(a.ex.y) < 1e-3f && std::fabs(a.ey.x) < 1e-3f && a.ex.x > 0 && a.ey.y < 0;
  const Vec2 pv = t.pivot();
  const Box b{-pv.x * size.x, -pv.y * size.y, (1 - pv.x) * size.x, (1 - pv.y) * size.y};
  const float pxPerX = a.ex.Length(), pxPerY = a.ey.Length();
  const float screenScale = m_Scene->screen().scaleFactor();
  const SDL_Color mod = ToSdl(img.color);

  // The visible part for a linear fill.
  const float fill = engine::Clamp01(img.fillAmount);
  const bool filling = img.fillMethod != engine::FillMethod::None && fill < 0.9999f;
  if (filling && fill <= 0) return;
  Box clipBox = b;
  if (filling && img.fillMethod == engine::FillMethod::Horizontal) {
    if (img.fillOrigin == 1) clipBox.x0 = b.x1 - (b.x1 - b.x0) * fill;
    else clipBox.x1 = b.x0 + (b.x1 - b.x0) * fill;
  } else if (filling && img.fillMethod == engine::FillMethod::Vertical) {
    if (img.fillOrigin == 1) clipBox.y0 = b.y1 - (b.y1 - b.y0) * fill;
    else clipBox.y1 = b.y0 + (b.y1 - b.y0) * fill;
  }
  const bool radial = filling && img.fillMethod == engine::FillMethod::Radial360;
  const Box* clip = filling && !radial ? &clipBox : nullptr;

  if (img.sprite.empty()) {
    if (radial) Radial(a, nullptr, b, mod, fill, img.fillOrigin);
    else Quad(a, nullptr, b, {0, 0, 1, 1}, mod, clip);
    return;
  }
  const auto& recipe = m_Sprites->RecipeOf(img.sprite);
  if (recipe.kind == engine::sprites::Kind::Unknown) {
    Quad(a, nullptr, b, {0, 0, 1, 1}, mod, clip);
    return;
  }
  const ShadowStyle shadow = ShadowOf(recipe);
  const bool withShadow = shadow.present && !filling && img.color.a > 0.05f;
  const float objectScale = pxPerY / screenScale;  // the object's own scale on screen

  if (IsNineSlice(recipe)) {
    float corner = 0, lip = 0;
    NineSliceMetrics(recipe, size, corner, lip);
    const int cornerPx = std::max(1, static_cast<int>(std::lround(corner * screenScale)));
    const int lipPx = static_cast<int>(std::lround(lip * screenScale));
    if (withShadow) {
      const int margin = std::max(1, static_cast<int>(std::lround(shadow.blur * screenScale)));
      if (const auto* e = m_Sprites->NineSliceShadow(cornerPx, margin, shadow.alpha)) {
        const float m = margin / screenScale, off = shadow.offset;
        NineSliced(a, *e, {b.x0 - m, b.y0 - m - off, b.x1 + m, b.y1 + m - off}, cornerPx, screenScale,
                   {255, 255, 255, mod.a}, nullptr);
      }
    }
    if (const auto* e = m_Sprites->NineSlicePicture(img.sprite, recipe, cornerPx, lipPx))
      NineSliced(a, *e, b, cornerPx, screenScale, mod, clip);
    return;
  }

  // Exact-size pictures: the size they cover on screen, to the pixel when axis-aligned.
  int w = std::max(1, static_cast<int>(std::lround(pxPerX * size.x)));
  int h = std::max(1, static_cast<int>(std::lround(pxPerY * size.y)));
  if (a.axisAligned) {
    const Vec2 p0 = a.Map({b.x0, b.y1}), p1 = a.Map({b.x1, b.y0});
    w = std::max(1, static_cast<int>(std::lround(p1.x) - std::lround(p0.x)));
    h = std::max(1, static_cast<int>(std::lround(p1.y) - std::lround(p0.y)));
  }
  w = std::min(w, 4096);
  h = std::min(h, 4096);
  if (withShadow && w >= 4 && h >= 4) {
    const int margin = std::max(1, static_cast<int>(std::lround(shadow.blur * screenScale * objectScale)));
    if (const auto* e = m_Sprites->Shadow(img.sprite, recipe, w, h, margin, shadow.alpha)) {
      const float mx = margin / pxPerX, my = margin / pxPerY, off = shadow.offset;
      Quad(a, e->texture, {b.x0 - mx, b.y0 - my - off, b.x1 + mx, b.y1 + my - off}, {0, 0, 1, 1}, {255, 255, 255, mod.a});
    }
  }
  const auto* e = m_Sprites->Picture(img.sprite, recipe, w, h);
  if (!e) return;
  if (radial) Radial(a, e->texture, b, mod, fill, img.fillOrigin);
  else Quad(a, e->texture, b, {0, 0, 1, 1}, mod, clip);
}

void Renderer::DrawText(const engine::GameObject& o, const engine::Text& text) {
  if (text.text.empty() || text.color.a <= 0.002f) return;
  const auto& t = o.transform();
  Affine a;
  Frame(*m_Scene, t, m_Viewport, a.o, a.ex, a.ey);
  a.axisAligned = std::fabs(a.ex.y) < 1e-3f && std::fabs(a.ey.x) < 1e-3f && a.ex.x > 0 && a.ey.y < 0;
  const float screenScale = m_Scene->screen().scaleFactor();
  // The label is painted at its size on screen, with the object's scale rounded to tenths so
  // a scale tween does not paint a new picture every frame.
  float q = a.ey.Length() / screenScale;
  if (q <= 0.01f) return;
  if (std::fabs(q - 1) > 0.02f) q = std::max(0.1f, std::round(q * 10) / 10);
  const float k = screenScale * q;  // picture pixels per local unit
  const Vec2 size = t.size();
  const Vec2 pv = t.pivot();
  const Box b{-pv.x * size.x, -pv.y * size.y, (1 - pv.x) * size.x, (1 - pv.y) * size.y};
  const int alignIndex = static_cast<int>(text.alignment);
  const int col = alignIndex % 3, row = alignIndex / 3;

  TextRequest req;
  req.text = text.text;
  req.font = text.font;
  req.style = text.materialStyle;
  req.px = std::max(1, static_cast<int>(std::lround(text.fontSize * k)));
  req.wrapPx = text.wordWrap && size.x > 1 ? static_cast<int>(size.x * k) : 0;
  req.align = col;
  if (text.autoSize && size.x > 1 && size.y > 1) {
    const int minPx = std::max(1, static_cast<int>(std::lround(text.fontSizeMin * k)));
    // Shrink on one line first: a number must not break in two.
    const int wrapPx = req.wrapPx;
    req.wrapPx = 0;
    for (int i = 0; i < 6 && req.px > minPx; ++i) {
      int w = 0, h = 0;
      if (!m_Texts->Measure(req, w, h)) break;
      const float fit = std::min(size.x * k / std::max(w, 1), size.y * k / std::max(h, 1));
      if (fit >= 1) break;
      req.px = std::max(minPx, static_cast<int>(req.px * std::max(fit, 0.5f)));
    }
    int w = 0, h = 0;
    if (m_Texts->Measure(req, w, h) && w > size.x * k + 1) req.wrapPx = wrapPx;
  }
  const auto* e = m_Texts->Get(req);
  if (!e) return;
  const float tw = e->w / k, th = e->h / k;
  const float x0 = b.x0 + (b.x1 - b.x0 - tw) * 0.5f * col;
  const float y0 = b.y0 + (b.y1 - b.y0 - th) * (row == 0 ? 1.0f : row == 1 ? 0.5f : 0.0f);
  Quad(a, e->texture, {x0, y0, x0 + tw, y0 + th}, {0, 0, 1, 1}, ToSdl(text.color));
}

void Renderer::DrawParticles(const engine::GameObject& o) {
  m_ParticleScratch.clear();
  m_Particles(o, m_ParticleScratch);
  if (m_ParticleScratch.empty()) return;
  const float s = m_Scene->screen().scaleFactor();
  for (const Particle& p : m_ParticleScratch) {
    const auto& recipe = m_Sprites->RecipeOf(p.sprite);
    const int px = std::max(1, static_cast<int>(std::lround(p.size * s)));
    const auto* e = recipe.kind == engine::sprites::Kind::Unknown ? nullptr : m_Sprites->Picture(p.sprite, recipe, px, px);
    const Vec2 sc = m_Scene->CanvasToScreen(p.position);
    Affine a;
    a.o = {m_Viewport.x + sc.x, m_Viewport.y + (m_Viewport.h - sc.y)};
    const float c = std::cos(p.rotation * engine::kDeg2Rad), sn = std::sin(p.rotation * engine::kDeg2Rad);
    a.ex = {s * c, -s * sn};
    a.ey = {-s * sn, -s * c};
    a.axisAligned = std::fabs(p.rotation) < 1e-3f;
    const float h = p.size / 2;
    Quad(a, e ? e->texture : nullptr, {-h, -h, h, h}, {0, 0, 1, 1}, ToSdl(p.color));
  }
}

}  // namespace desktop

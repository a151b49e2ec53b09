#include "desktop/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectMask.h"

namespace desktop {
namespace {

using engine::Color;
using engine::Vec2;

constexpr double kHiddenPaintMs = 1.5;  // of each frame, for painting pictures under a cover
// Frames between walks under a cover once its pictures are all painted (the caches keep a
// picture 90 frames unused).
constexpr uint64_t kHiddenWalkFrames = 30;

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

Renderer::Renderer(SDL_Renderer* renderer, Uint32 targetFormat)
    : m_Renderer(renderer),
      m_Fonts(std::make_unique<Fonts>()),
      m_Sprites(std::make_unique<SpriteCache>(renderer, m_Fonts.get())),
      m_Texts(std::make_unique<TextCache>(renderer, *m_Fonts)),
      m_Panels(std::make_unique<PanelCache>(renderer)),
      m_Layer(std::make_unique<RetainedLayer>(renderer, targetFormat)),
      m_TargetFormat(targetFormat) {
  SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() = default;

std::string Renderer::CacheSummary() const {
  char line[160];
  auto mib = [](size_t bytes) { return static_cast<double>(bytes) / (1 << 20); };
  std::snprintf(line, sizeof line, "%zu sprites (%.1f MiB), %zu labels (%.1f MiB), %zu panels (%.1f MiB)",
                m_Sprites->size(), mib(m_Sprites->bytes()), m_Texts->size(), mib(m_Texts->bytes()), m_Panels->size(),
                mib(m_Panels->bytes()));
  return line;
}

bool Renderer::ClipFor(const engine::GameObject& o, SDL_Rect& clip) {
  // Siblings share their masks: the answer is kept per parent for the frame.
  const auto known = m_Clips.find(o.parent());
  if (known != m_Clips.end()) {
    clip = known->second.clip;
    return known->second.visible;
  }
  const bool visible = MaskedClip(o, clip);
  m_Clips.emplace(o.parent(), KnownClip{clip, visible});
  return visible;
}

bool Renderer::MaskedClip(const engine::GameObject& o, SDL_Rect& clip) const {
  clip = m_Viewport;
  for (const engine::GameObject* p = o.parent(); p; p = p->parent()) {
    const auto* mask = p->GetComponent<engine::RectMask>();
    if (!mask || !mask->enabled()) continue;
    const auto& t = p->transform();
    const Vec2 size = t.size(), pv = t.pivot();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
      const Vec2 local{(corner.x - pv.x) * size.x, (corner.y - pv.y) * size.y};
      const Vec2 s = m_Scene->CanvasToScreen(t.LocalToCanvas(local));
      const float px = m_Viewport.x + s.x, py = m_Viewport.y + (m_Viewport.h - s.y);
      x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
    }
    const SDL_Rect r{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                     static_cast<int>(std::lround(x1) - std::lround(x0)), static_cast<int>(std::lround(y1) - std::lround(y0))};
    if (!SDL_IntersectRect(&clip, &r, &clip)) return false;
  }
  return true;
}

void Renderer::Draw(engine::Scene& scene, SDL_Rect viewport) {
  m_Scene = &scene;
  m_Viewport = viewport;
  m_Clips.clear();
  m_Frames.clear();
  m_RoughFrames.clear();
  // Nothing moves while a frame is recorded: each transform's place is worked out once.
  const engine::RectTransform::ReadOnlyPass pass;
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  int tw = 0, th = 0;
  SDL_GetRendererOutputSize(m_Renderer, &tw, &th);
  if (viewport.x > 0 || viewport.y > 0 || viewport.w < tw || viewport.h < th) {
    SDL_SetRenderDrawColor(m_Renderer, 12, 10, 30, 255);  // the bars
    SDL_RenderClear(m_Renderer);
  }
  m_List.Begin(m_Savings.cull);
  m_List.Clip(viewport);
  m_List.Fill(viewport, {0, 0, 0, 255});
  m_Order = m_DrawOrder.Collect(scene);
  size_t shown = 0;  // the first object that can show
  for (size_t i = m_Order.size(); i-- > 0;)
    if (CoversTheViewport(*m_Order[i])) {
      shown = i;
      break;
    }
  // Pictures under the cover that are not painted yet are painted in the first ms of a frame.
  // Nothing under it is drawn: once a walk there has looked up every picture in its time, the
  // next comes some frames later, well before the caches would let them go; a new cover is
  // walked under at once.
  const engine::GameObject* cover = shown > 0 ? m_Order[shown] : nullptr;
  const bool walkHidden = m_HiddenUnfinished || cover != m_Cover || m_Frame % kHiddenWalkFrames == 0;
  m_Cover = cover;
  bool ranOut = false;
  const Uint64 paintUntil = SDL_GetPerformanceCounter() + SDL_GetPerformanceFrequency() * kHiddenPaintMs / 1000;
  for (size_t i = walkHidden ? 0 : shown; i < m_Order.size(); ++i) {
    engine::GameObject* o = m_Order[i];
    m_Hidden = i < shown;
    const bool painting = !m_Hidden || SDL_GetPerformanceCounter() < paintUntil;
    ranOut = ranOut || !painting;
    m_Sprites->SetPainting(painting);
    m_Texts->SetPainting(painting);
    bool clipped = false;
    m_List.SetOwner(o);
    for (const auto& c : o->components()) {
      if (!c->enabled()) continue;
      const auto* img = dynamic_cast<const engine::Image*>(c.get());
      const auto* txt = img ? nullptr : dynamic_cast<const engine::Text*>(c.get());
      const auto* ps = img || txt ? nullptr : dynamic_cast<const engine::ParticleSystem*>(c.get());
      if (!img && !txt && !(ps && ps->particleCount() > 0)) continue;
      if (!clipped) {
        SDL_Rect clip;
        if (!ClipFor(*o, clip)) break;  // masked away entirely
        if (m_Savings.cull && FarOutside(*o, clip)) break;  // a row of a list scrolled out of view
        m_List.Clip(clip);
        clipped = true;
      }
      if (img) DrawImage(*o, *img);
      else if (txt) DrawText(*o, *txt);
      else DrawParticles(*o, *ps);
    }
  }
  if (walkHidden) m_HiddenUnfinished = ranOut;
  m_Hidden = false;
  m_Sprites->SetPainting(true);
  m_Texts->SetPainting(true);
  if (m_Savings.cull) m_List.CullCovered();
  // A texture destroyed since the frame before may have left its address to a new one.
  const uint64_t dropped = m_Sprites->dropped() + m_Texts->dropped() + m_Panels->dropped();
  const bool layered = m_Savings.layers && m_Layer->Draw(m_List, viewport, dropped != m_DroppedSeen);
  if (!m_Savings.layers) m_Layer->Skip();
  m_DroppedSeen = dropped;
  if (!layered) m_List.Run(m_Renderer, 0, m_List.size());
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  // Sizes of pictures no longer drawn (objects gone) are forgotten now and then.
  constexpr uint64_t kSizeMemoryFrames = 600;
  if (m_Frame % kSizeMemoryFrames == 0)
    for (auto it = m_LastSize.begin(); it != m_LastSize.end();)
      it = it->second.frame + kSizeMemoryFrames < m_Frame ? m_LastSize.erase(it) : std::next(it);
  ++m_Frame;
  m_Sprites->EndFrame();
  m_Texts->EndFrame();
  m_Panels->EndFrame();
}

namespace {

// Opaque pictures are copied without blending (much faster), but one drawn with an alpha below
// one — a dimmed backdrop of the plain white picture — must blend, or it hides all beneath it.
SDL_BlendMode BlendFor(SDL_Texture* tex, Uint8 alpha) {
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  if (tex) SDL_GetTextureBlendMode(tex, &mode);
  return mode == SDL_BLENDMODE_NONE && alpha < 255 ? SDL_BLENDMODE_BLEND : mode;
}

// Sets a flag for the scope of one picture's drawing.
class SmoothTurn {
 public:
  SmoothTurn(bool& flag, bool on) : m_Flag(flag) { m_Flag = on; }
  ~SmoothTurn() { m_Flag = false; }
  SmoothTurn(const SmoothTurn&) = delete;
  SmoothTurn& operator=(const SmoothTurn&) = delete;

 private:
  bool& m_Flag;
};

}  // namespace

bool Renderer::AxisRects(const Affine& a, int tw, int th, Box b, Box uv, const Box* clip, SDL_Rect& src, SDL_Rect& dst) {
  if (clip) {
    const Box c{std::max(b.x0, clip->x0), std::max(b.y0, clip->y0), std::min(b.x1, clip->x1), std::min(b.y1, clip->y1)};
    if (c.x0 >= c.x1 || c.y0 >= c.y1) return false;
    const float w = b.x1 - b.x0, h = b.y1 - b.y0;
    const float du = uv.x1 - uv.x0, dv = uv.y1 - uv.y0;
    uv = {uv.x0 + du * (c.x0 - b.x0) / w, uv.y0 + dv * (b.y1 - c.y1) / h, uv.x0 + du * (c.x1 - b.x0) / w,
          uv.y0 + dv * (b.y1 - c.y0) / h};
    b = c;
  }
  const Vec2 p0 = a.Map({b.x0, b.y1}), p1 = a.Map({b.x1, b.y0});
  dst = {static_cast<int>(std::lround(std::min(p0.x, p1.x))), static_cast<int>(std::lround(std::min(p0.y, p1.y))), 0, 0};
  dst.w = static_cast<int>(std::lround(std::max(p0.x, p1.x))) - dst.x;
  dst.h = static_cast<int>(std::lround(std::max(p0.y, p1.y))) - dst.y;
  if (dst.w <= 0 || dst.h <= 0) return false;
  src = {static_cast<int>(std::lround(uv.x0 * tw)), static_cast<int>(std::lround(uv.y0 * th)), 0, 0};
  src.w = static_cast<int>(std::lround(uv.x1 * tw)) - src.x;
  src.h = static_cast<int>(std::lround(uv.y1 * th)) - src.y;
  if (tw > 0 && (src.w <= 0 || src.h <= 0)) return false;
  // A texel or so of rounding between source and target would force a scaled copy.
  if (std::abs(src.w - dst.w) <= 1) src.w = std::min(dst.w, tw - src.x);
  if (std::abs(src.h - dst.h) <= 1) src.h = std::min(dst.h, th - src.y);
  return true;
}

void Renderer::Quad(const Affine& a, SDL_Texture* tex, Box b, Box uv, SDL_Color mod, const Box* clip) {
  if (m_Hidden) return;
  if (a.axisAligned) {
    int tw = 0, th = 0;
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SDL_Rect src, dst;
    if (!AxisRects(a, tw, th, b, uv, clip, src, dst)) return;
    if (tex) m_List.Copy(tex, src, dst, mod, BlendFor(tex, mod.a));
    else if (!TranslucentFill(dst, mod)) m_List.Fill(dst, mod);
    return;
  }
  if (clip) {
    const Box c{std::max(b.x0, clip->x0), std::max(b.y0, clip->y0), std::min(b.x1, clip->x1), std::min(b.y1, clip->y1)};
    if (c.x0 >= c.x1 || c.y0 >= c.y1) return;
    const float w = b.x1 - b.x0, h = b.y1 - b.y0;
    const float du = uv.x1 - uv.x0, dv = uv.y1 - uv.y0;
    uv = {uv.x0 + du * (c.x0 - b.x0) / w, uv.y0 + dv * (b.y1 - c.y1) / h, uv.x0 + du * (c.x1 - b.x0) / w,
          uv.y0 + dv * (b.y1 - c.y0) / h};
    b = c;
  }
  const Vec2 corners[4] = {a.Map({b.x0, b.y1}), a.Map({b.x1, b.y1}), a.Map({b.x1, b.y0}), a.Map({b.x0, b.y0})};
  if (tex && m_SmoothTurn && RotatedCopy(tex, corners, uv, mod)) return;
  const SDL_FPoint uvs[4] = {{uv.x0, uv.y0}, {uv.x1, uv.y0}, {uv.x1, uv.y1}, {uv.x0, uv.y1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{std::round(corners[i].x), std::round(corners[i].y)}, mod, uvs[i]};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  m_List.Geometry(tex, v, 4, idx, 6, BlendFor(tex, mod.a));
}

bool Renderer::TranslucentFill(SDL_Rect dst, SDL_Color colour) {
  // Small fills gain little against the copy's own cost.
  constexpr long kLeast = 64 * 64;
  if (!m_Savings.panels || colour.a == 255 || colour.a == 0 || static_cast<long>(dst.w) * dst.h < kLeast) return false;
  const PanelCache::Entry* solid = m_Panels->Solid(colour, dst.w, dst.h);
  if (!solid) return false;
  m_List.Copy(solid->texture, {0, 0, dst.w, dst.h}, dst, {255, 255, 255, colour.a}, SDL_BLENDMODE_BLEND);
  return true;
}

// A turned picture that asks for it (Image::smoothTurn: the hammer's swing, a spinner) copied
// whole, turned about its centre with smoothing: a triangle pair samples its texture nearest and
// leaves the picture's edges stepped.
// Only a rectangle that stays one (a turn, a scale, a mirror, no shear) is copied so.
bool Renderer::RotatedCopy(SDL_Texture* tex, const Vec2 corners[4], Box uv, SDL_Color mod) {
  const Vec2 across{corners[1].x - corners[0].x, corners[1].y - corners[0].y};  // the picture's +x
  const Vec2 down{corners[3].x - corners[0].x, corners[3].y - corners[0].y};    // its top to bottom
  const float w = std::hypot(across.x, across.y), h = std::hypot(down.x, down.y);
  if (w < 1 || h < 1 || std::fabs(across.x * down.x + across.y * down.y) > 1e-3f * w * h) return false;
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  SDL_Rect src{static_cast<int>(std::lround(uv.x0 * tw)), static_cast<int>(std::lround(uv.y0 * th)), 0, 0};
  src.w = static_cast<int>(std::lround(uv.x1 * tw)) - src.x;
  src.h = static_cast<int>(std::lround(uv.y1 * th)) - src.y;
  if (src.w <= 0 || src.h <= 0) return false;
  const bool mirrored = across.x * down.y - across.y * down.x < 0;
  const double degrees = std::atan2(down.y, down.x) * 180.0 / 3.14159265358979 - 90.0;
  const float cx = (corners[0].x + corners[2].x) / 2, cy = (corners[0].y + corners[2].y) / 2;
  const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
  m_List.TurnedCopy(tex, src, dst, degrees, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, mod);
  return true;
}

void Renderer::Radial(const Affine& a, SDL_Texture* tex, Box b, SDL_Color mod, float amount, int origin) {
  if (m_Hidden) return;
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
  m_List.Geometry(tex, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()),
                  BlendFor(tex, mod.a));
}

bool Renderer::ComposedNineSlice(const Affine& a, const SpriteCache::Entry& e, const float* xs, const float* ys,
                                 const float* us, const float* vs, SDL_Color mod, bool skipCentre) {
  // The pieces as each would be copied on its own, put together once with the tint; a flat
  // middle stays a fill (its tint rounds as it did), and a middle not drawn stays a hole that
  // the copies go round.
  std::vector<PanelCache::Piece> pieces;
  SDL_Rect middle{}, hole{}, bounds{};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const Box cell{xs[col], ys[row + 1], xs[col + 1], ys[row]};
      if (cell.x1 - cell.x0 <= 1e-4f || cell.y1 - cell.y0 <= 1e-4f) continue;
      const bool centre = row == 1 && col == 1;
      SDL_Rect src, dst;
      if (!AxisRects(a, e.w, e.h, cell, {us[col], vs[row], us[col + 1], vs[row + 1]}, nullptr, src, dst)) continue;
      if (centre && (skipCentre || e.flatCentre)) {
        hole = dst;
        if (!skipCentre) middle = dst;
        continue;
      }
      if (pieces.empty()) bounds = dst;
      else SDL_UnionRect(&bounds, &dst, &bounds);
      pieces.push_back({src, dst});
    }
  if (pieces.empty()) return false;
  // The key: the picture, the tint and each piece, as raw bytes (made for every panel each frame).
  std::string key;
  key.reserve(16 + pieces.size() * sizeof(PanelCache::Piece));
  key.append("9:");
  key.append(reinterpret_cast<const char*>(&e.id), sizeof e.id);
  key.append(reinterpret_cast<const char*>(&mod), 3);
  for (PanelCache::Piece& p : pieces) {
    p.dst.x -= bounds.x, p.dst.y -= bounds.y;
    key.append(reinterpret_cast<const char*>(&p), sizeof p);
  }
  const auto* panel = m_Panels->Compose(key, e.texture, bounds.w, bounds.h, pieces, SDL_PIXELFORMAT_ARGB8888, mod);
  if (!panel) return false;
  const SDL_Color alpha{255, 255, 255, mod.a};
  const SDL_BlendMode blend = BlendFor(e.texture, mod.a);
  SDL_Rect inner;
  if (hole.w > 0 && hole.h > 0 && SDL_IntersectRect(&hole, &bounds, &inner) && SDL_RectEquals(&inner, &hole)) {
    // The bands above, below, left and right of the hole.
    const int x0 = hole.x - bounds.x, y0 = hole.y - bounds.y, x1 = x0 + hole.w, y1 = y0 + hole.h;
    const SDL_Rect bands[4] = {{0, 0, bounds.w, y0}, {0, y1, bounds.w, bounds.h - y1}, {0, y0, x0, hole.h},
                               {x1, y0, bounds.w - x1, hole.h}};
    for (const SDL_Rect& r : bands)
      if (r.w > 0 && r.h > 0) m_List.Copy(panel->texture, r, {bounds.x + r.x, bounds.y + r.y, r.w, r.h}, alpha, blend);
  } else {
    m_List.Copy(panel->texture, {0, 0, bounds.w, bounds.h}, bounds, alpha, blend);
  }
  if (middle.w > 0) {
    auto m = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x * y + 127) / 255); };
    m_List.Fill(middle, {m(e.centre.r, mod.r), m(e.centre.g, mod.g), m(e.centre.b, mod.b), m(e.centre.a, mod.a)});
  }
  return true;
}

void Renderer::NineSliced(const Affine& a, const SpriteCache::Entry& e, Box b, float scale, SDL_Color mod,
                          const Box* clip, bool skipCentre, bool compose) {
  if (m_Hidden) return;
  // Slice sizes in local units; squeezed when the box is smaller than its corners.
  float l = e.slices.left / scale, r = e.slices.right / scale, t = e.slices.top / scale, bt = e.slices.bottom / scale;
  const float w = b.x1 - b.x0, h = b.y1 - b.y0;
  if (l + r > w) { const float k = w / (l + r); l *= k; r *= k; }
  if (t + bt > h) { const float k = h / (t + bt); t *= k; bt *= k; }
  const float xs[4] = {b.x0, b.x0 + l, b.x1 - r, b.x1};
  const float ys[4] = {b.y1, b.y1 - t, b.y0 + bt, b.y0};
  const float us[4] = {0, e.slices.left / float(e.w), (e.w - e.slices.right) / float(e.w), 1};
  const float vs[4] = {0, e.slices.top / float(e.h), (e.h - e.slices.bottom) / float(e.h), 1};
  if (compose && a.axisAligned && !clip && m_Savings.panels && ComposedNineSlice(a, e, xs, ys, us, vs, mod, skipCentre))
    return;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const Box cell{xs[col], ys[row + 1], xs[col + 1], ys[row]};
      if (cell.x1 - cell.x0 <= 1e-4f || cell.y1 - cell.y0 <= 1e-4f) continue;
      if (row == 1 && col == 1 && skipCentre) continue;
      if (row == 1 && col == 1 && e.flatCentre && a.axisAligned) {
        auto m = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x * y + 127) / 255); };
        Quad(a, nullptr, cell, {}, {m(e.centre.r, mod.r), m(e.centre.g, mod.g), m(e.centre.b, mod.b), m(e.centre.a, mod.a)},
             clip);
        continue;
      }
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

void Renderer::FrameOf(const engine::RectTransform& t, Vec2& o, Vec2& ex, Vec2& ey) const {
  // An object's frame is asked for several times a frame (is it a cover, is it in view, its
  // pictures), each a walk up its parents: it is worked out once.
  auto [it, fresh] = m_Frames.try_emplace(&t);
  if (fresh) Frame(*m_Scene, t, m_Viewport, it->second[0], it->second[1], it->second[2]);
  o = it->second[0], ex = it->second[1], ey = it->second[2];
}

const std::array<Vec2, 3>& Renderer::RoughFrame(const engine::RectTransform& t) const {
  // The parent's frame times the object's own place, turn and scale: the same map as FrameOf's
  // walk up the parents, in other roundings, so for tests with room to spare only.
  if (const auto it = m_RoughFrames.find(&t); it != m_RoughFrames.end()) return it->second;
  std::array<Vec2, 3> f;
  if (const engine::RectTransform* parent = t.parent()) {
    const std::array<Vec2, 3>& p = RoughFrame(*parent);
    const Vec2 at = t.localPosition(), scale = t.localScale();
    const float turn = t.localRotation() * engine::kDeg2Rad;
    const float c = turn == 0 ? 1 : std::cos(turn), s = turn == 0 ? 0 : std::sin(turn);
    f = {p[0] + p[1] * at.x + p[2] * at.y, p[1] * (scale.x * c) + p[2] * (scale.x * s),
         p[1] * (-scale.y * s) + p[2] * (scale.y * c)};
  } else {
    Frame(*m_Scene, t, m_Viewport, f[0], f[1], f[2]);
  }
  return m_RoughFrames.emplace(&t, f).first->second;
}

bool Renderer::FarOutside(const engine::GameObject& o, const SDL_Rect& clip) const {
  if (o.GetComponent<engine::ParticleSystem>()) return false;  // particles fly anywhere
  const auto& t = o.transform();
  const Vec2 size = t.size(), pv = t.pivot();
  const std::array<Vec2, 3>& frame = RoughFrame(t);
  const Vec2 origin = frame[0], ex = frame[1], ey = frame[2];
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const Vec2 p = origin + ex * ((corner.x - pv.x) * size.x) + ey * ((corner.y - pv.y) * size.y);
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // What an object draws may pass its rectangle (a shadow, a label wider than its box): only one
  // a whole rectangle of its own size and more away is surely out of sight.
  const float margin = std::max(x1 - x0, y1 - y0) + 32;
  return x1 + margin < clip.x || x0 - margin > clip.x + clip.w || y1 + margin < clip.y || y0 - margin > clip.y + clip.h;
}

bool Renderer::CoversTheViewport(const engine::GameObject& o) {
  const auto* img = o.GetComponent<engine::Image>();
  if (!img || !img->enabled() || img->color.a < 0.999f || img->preserveAspect) return false;
  if (img->fillMethod != engine::FillMethod::None && img->fillAmount < 1) return false;
  // A plain fill, or the background picture: the only pictures painted without transparency.
  if (!img->sprite.empty() && m_Sprites->RecipeOf(img->sprite).kind != engine::sprites::Kind::Background) return false;
  SDL_Rect clip;
  if (!ClipFor(o, clip) || !SDL_RectEquals(&clip, &m_Viewport)) return false;
  const auto& t = o.transform();
  const Vec2 size = t.size(), pv = t.pivot();
  Affine a;
  FrameOf(t, a.o, a.ex, a.ey);
  if (std::fabs(a.ex.y) > 1e-3f || std::fabs(a.ey.x) > 1e-3f) return false;  // turned
  const Vec2 p0 = a.Map({-pv.x * size.x, -pv.y * size.y}), p1 = a.Map({(1 - pv.x) * size.x, (1 - pv.y) * size.y});
  return std::min(p0.x, p1.x) <= m_Viewport.x + 0.5f && std::max(p0.x, p1.x) >= m_Viewport.x + m_Viewport.w - 0.5f &&
         std::min(p0.y, p1.y) <= m_Viewport.y + 0.5f && std::max(p0.y, p1.y) >= m_Viewport.y + m_Viewport.h - 0.5f;
}

void Renderer::DrawImage(const engine::GameObject& o, const engine::Image& img) {
  if (img.color.a <= 0.002f) return;
  const auto& t = o.transform();
  const Vec2 size = t.size();
  if (size.x <= 0 || size.y <= 0) return;
  Affine a;
  FrameOf(t, a.o, a.ex, a.ey);
  a.axisAligned = std::fabs(a.ex.y) < 1e-3f && std::fabs(a.ey.x) < 1e-3f && a.ex.x > 0 && a.ey.y < 0;
  const Vec2 pv = t.pivot();
  Box b{-pv.x * size.x, -pv.y * size.y, (1 - pv.x) * size.x, (1 - pv.y) * size.y};
  const SmoothTurn smooth(m_SmoothTurn, img.smoothTurn);
  const auto& recipe = m_Sprites->RecipeOf(img.sprite);
  if (img.preserveAspect && !img.sprite.empty()) {
    // The picture's own shape centred in the rectangle: hexagons are 2 : sqrt 3, the other
    // pictures square (panels and buttons have no shape of their own and fill it).
    const bool hex = recipe.kind == engine::sprites::Kind::HexBlock || recipe.kind == engine::sprites::Kind::HexEmpty ||
                     recipe.kind == engine::sprites::Kind::HexGhost;
    const float aspect = hex ? 1.1547f : 1.0f;
    if (!IsNineSlice(recipe) && recipe.kind != engine::sprites::Kind::Background) {
      const float w = std::min(size.x, size.y * aspect), h = w / aspect;
      const Vec2 c{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
      b = {c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2};
    }
  }
  const Vec2 shown{b.x1 - b.x0, b.y1 - b.y0};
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
  if (recipe.kind == engine::sprites::Kind::Unknown) {
    Quad(a, nullptr, b, {0, 0, 1, 1}, mod, clip);
    return;
  }
  const ShadowStyle shadow = ShadowOf(recipe);
  const bool withShadow = shadow.present && !filling && img.color.a > 0.05f;
  const float objectScale = pxPerY / screenScale;  // the object's own scale on screen

  if (IsNineSlice(recipe)) {
    // A panel on its way to a size (a scale tween) is not composed at each size in between.
    auto& last = m_LastSize[&img];
    const int sw = static_cast<int>(std::lround(pxPerX * shown.x)), sh = static_cast<int>(std::lround(pxPerY * shown.y));
    const bool compose = !(last.frame != 0 && last.frame + 1 == m_Frame && (last.w != sw || last.h != sh));
    last = {sw, sh, m_Frame};
    float corner = 0, lip = 0;
    NineSliceMetrics(recipe, size, corner, lip);
    const int cornerPx = std::max(1, static_cast<int>(std::lround(corner * screenScale)));
    const int lipPx = static_cast<int>(std::lround(lip * screenScale));
    const auto* picture = m_Sprites->NineSlicePicture(img.sprite, recipe, cornerPx, lipPx);
    if (withShadow) {
      const int margin = std::max(1, static_cast<int>(std::lround(shadow.blur * screenScale)));
      if (const auto* e = m_Sprites->NineSliceShadow(cornerPx, margin, shadow.alpha)) {
        const float m = margin / screenScale, off = shadow.offset;
        // Under an opaque panel the middle of its shadow cannot be seen: a large pop-up saves
        // blending its whole area.
        const bool hidden = picture && picture->flatCentre && picture->centre.a == 255 && mod.a == 255 && !clip;
        NineSliced(a, *e, {b.x0 - m, b.y0 - m - off, b.x1 + m, b.y1 + m - off}, screenScale, {255, 255, 255, mod.a},
                   nullptr, hidden, compose);
      }
    }
    if (picture) NineSliced(a, *picture, b, screenScale, mod, clip, false, compose);
    return;
  }

  // Exact-size pictures: the size they cover on screen, to the pixel when axis-aligned.
  int w = std::max(1, static_cast<int>(std::lround(pxPerX * shown.x)));
  int h = std::max(1, static_cast<int>(std::lround(pxPerY * shown.y)));
  if (a.axisAligned) {
    const Vec2 p0 = a.Map({b.x0, b.y1}), p1 = a.Map({b.x1, b.y0});
    w = std::max(1, static_cast<int>(std::lround(p1.x) - std::lround(p0.x)));
    h = std::max(1, static_cast<int>(std::lround(p1.y) - std::lround(p0.y)));
  }
  w = std::min(w, 4096);
  h = std::min(h, 4096);
  if (recipe.kind == engine::sprites::Kind::Background) {
    // A smooth gradient with soft glows: painted at a quarter of its size and stretched, it
    // looks the same and costs a sixteenth (a full-screen painting would hold up the first frame).
    w = std::max(1, (w + 3) / 4);
    h = std::max(1, (h + 3) / 4);
  }
  SpriteCache::ShadowPx shadowPx;
  const bool bake = withShadow && w >= 4 && h >= 4;
  if (bake) {
    shadowPx.margin = std::max(1, static_cast<int>(std::lround(shadow.blur * screenScale * objectScale)));
    shadowPx.offset = std::max(1, static_cast<int>(std::lround(shadow.offset * screenScale * objectScale)));
    shadowPx.alpha = shadow.alpha;
  }
  // An object drawn at another size the frame before is on its way to a size (a scale tween):
  // its sizes in between are stretched from one painted, not painted each.
  auto& last = m_LastSize[&img];
  const bool changingSize = last.frame != 0 && last.frame + 1 == m_Frame && (last.w != w || last.h != h);
  last = {w, h, m_Frame};
  const auto* e = m_Sprites->Picture(img.sprite, recipe, w, h, bake ? &shadowPx : nullptr, changingSize);
  if (!e) return;
  if (bake) {
    const Box grown{b.x0 - e->pad.left / pxPerX, b.y0 - e->pad.bottom / pxPerY, b.x1 + e->pad.right / pxPerX,
                    b.y1 + e->pad.top / pxPerY};
    Quad(a, e->texture, grown, {0, 0, 1, 1}, mod);
    return;
  }
  if (radial) Radial(a, e->texture, b, mod, fill, img.fillOrigin);
  else if (recipe.kind == engine::sprites::Kind::Background && !clip && FullSizeBackground(a, *e, b, mod)) return;
  else Quad(a, e->texture, b, {0, 0, 1, 1}, mod, clip);
}

bool Renderer::FullSizeBackground(const Affine& a, const SpriteCache::Entry& e, Box b, SDL_Color mod) {
  if (m_Hidden) return true;
  SDL_BlendMode own = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(e.texture, &own);
  const bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
  if (!m_Savings.panels || !a.axisAligned || own != SDL_BLENDMODE_NONE || !plain) return false;
  SDL_Rect src, dst;
  if (!AxisRects(a, e.w, e.h, b, {0, 0, 1, 1}, nullptr, src, dst)) return true;
  // Stretched once into the target's own layout: the same stretch the target would get.
  const std::string key = "bg:" + std::to_string(e.id) + "@" + std::to_string(dst.w) + "x" + std::to_string(dst.h) + "," +
                          std::to_string(src.w) + "x" + std::to_string(src.h);
  const auto* full = m_Panels->Compose(key, e.texture, dst.w, dst.h, {{src, {0, 0, dst.w, dst.h}}}, m_TargetFormat);
  if (!full) return false;
  m_List.Copy(full->texture, {0, 0, dst.w, dst.h}, dst, {255, 255, 255, 255}, SDL_BLENDMODE_NONE);
  return true;
}

void Renderer::DrawText(const engine::GameObject& o, const engine::Text& text) {
  if (text.text.empty() || text.color.a <= 0.002f) return;
  const auto& t = o.transform();
  Affine a;
  FrameOf(t, a.o, a.ex, a.ey);
  a.axisAligned = std::fabs(a.ex.y) < 1e-3f && std::fabs(a.ey.x) < 1e-3f && a.ex.x > 0 && a.ey.y < 0;
  const float screenScale = m_Scene->screen().scaleFactor();
  // The label is painted at its size on screen, with the object's scale rounded to tenths so
  // a scale tween does not paint a new picture every frame.
  float q = a.ey.Length() / screenScale;
  if (q <= 0.01f) return;
  if (std::fabs(q - 1) > 0.02f) q = std::max(0.1f, std::round(q * 10) / 10);
  // Huge labels (a title scaled up by a tween) are painted at most this large and stretched.
  constexpr float kMaxPx = 320;
  if (text.fontSize * screenScale * q > kMaxPx) q = kMaxPx / (std::max(text.fontSize, 1.0f) * screenScale);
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
  const SDL_Color colour = ToSdl(text.color);
  req.color = colour;
  if (text.autoSize && size.x > 1 && size.y > 1) {
    const int minPx = std::max(1, static_cast<int>(std::lround(text.fontSizeMin * k)));
    req = m_Texts->Fit(req, static_cast<int>(size.x * k), static_cast<int>(size.y * k), minPx);
  }
  const auto* e = m_Texts->Get(req);
  if (!e) return;
  const float tw = e->w / k, th = e->h / k;
  const float x0 = b.x0 + (b.x1 - b.x0 - tw) * 0.5f * col;
  const float y0 = b.y0 + (b.y1 - b.y0 - th) * (row == 0 ? 1.0f : row == 1 ? 0.5f : 0.0f);
  Quad(a, e->texture, {x0, y0, x0 + tw, y0 + th}, {0, 0, 1, 1}, {255, 255, 255, colour.a});
}

void Renderer::DrawParticles(const engine::GameObject& o, const engine::ParticleSystem& ps) {
  const auto& recipe = m_Sprites->RecipeOf(ps.sprite);
  Affine a;
  FrameOf(o.transform(), a.o, a.ex, a.ey);
  a.axisAligned = std::fabs(a.ex.y) < 1e-3f && std::fabs(a.ey.x) < 1e-3f && a.ex.x > 0 && a.ey.y < 0;
  const float pxPerUnit = a.ey.Length();
  for (const engine::Particle& p : ps.particles()) {
    if (p.color.a <= 0.002f || p.size <= 0) continue;
    // Pictures come in a few sizes and are stretched to each particle's, since every particle
    // has a size of its own.
    const float want = p.size * pxPerUnit;
    int px = 4;
    while (px < want && px < 512) px = px * 3 / 2;
    const auto* e = recipe.kind == engine::sprites::Kind::Unknown ? nullptr : m_Sprites->Picture(ps.sprite, recipe, px, px);
    const float h = p.size / 2;
    Quad(a, e ? e->texture : nullptr, {p.position.x - h, p.position.y - h, p.position.x + h, p.position.y + h},
         {0, 0, 1, 1}, ToSdl(p.color));
  }
}

}  // namespace desktop

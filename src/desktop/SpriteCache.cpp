/*
 * Turns sprite recipes into SDL textures and keeps them under string keys that spell out what was
 * painted. A request builds its key, tries Find, and on a miss paints a Pixmap that Store uploads
 * and records. Hits and new pictures are stamped with the current frame number, which EndFrame
 * advances before it lets old textures go. A returned Entry pointer is therefore for drawing
 * within the same frame, not for keeping.
 */
#include "desktop/SpriteCache.h"

#include "desktop/TextCache.h"
#include "desktop/TextureEviction.h"
#include "platform/Log.h"

#include <algorithm>
#include <cstdlib>

namespace desktop {
namespace {
constexpr size_t kKeepAtMost = 600;     // pictures kept before old ones go
constexpr uint64_t kStaleFrames = 90;   // frames without a draw that make a picture old
constexpr size_t kBudget = 8 << 20;     // bytes of pictures kept before old ones go (2-3 MiB in play)
}  // namespace

// The textures belong to the renderer, which destroys its own when it goes, so the cache has to be
// destroyed before it.
SpriteCache::~SpriteCache() {
  for (auto& [key, e] : m_Entries) SDL_DestroyTexture(e.texture);
}

// The reference stays good for the cache's lifetime: recipes are never erased, and growth of an
// unordered_map does not move its elements.
const engine::sprites::Recipe& SpriteCache::RecipeOf(const std::string& name) {
  auto it = m_Recipes.find(name);
  if (it == m_Recipes.end()) {
    it = m_Recipes.emplace(name, engine::sprites::Parse(name)).first;
    // Once per name: a picture the painter does not know shows as a plain rectangle.
    if (it->second.kind == engine::sprites::Kind::Unknown && !name.empty())
      engine::Log::Write("sprites: no recipe for \"" + name + "\"");
  }
  return it->second;
}

const SpriteCache::Entry* SpriteCache::Find(const std::string& key) {
  const auto it = m_Entries.find(key);
  if (it == m_Entries.end()) return nullptr;
  it->second.lastUsed = m_Frame;
  return &it->second;
}

const SpriteCache::Entry* SpriteCache::Store(const std::string& key, const Pixmap& pm, NineSlice slices, NineSlice pad) {
  SDL_Surface* surface = pm.ToSurface();
  // A failed conversion or upload records nothing, so the next request for the key paints again.
  if (!surface) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(m_Renderer, surface);
  SDL_FreeSurface(surface);
  if (!tex) return nullptr;
  // Opaque pictures (the background) are copied, not blended: several times faster.
  SDL_SetTextureBlendMode(tex, pm.Opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  Entry e{tex, pm.width(), pm.height(), slices, pad, false, {}, m_Frame, m_NextId++};
  // Exact-size pictures arrive with zero slices and skip this. The bounds keep the 2 x 2 sample
  // just inside the top left corner within the picture.
  if (slices.left > 0 && slices.left + 1 < pm.width() && slices.top + 1 < pm.height()) {
    const Color c = pm.At(slices.left, slices.top);
    e.flatCentre = c == pm.At(slices.left + 1, slices.top) && c == pm.At(slices.left, slices.top + 1) &&
                   c == pm.At(slices.left + 1, slices.top + 1);
    // Adding 0.5 rounds to nearest instead of down: 0.5 becomes 128, not 127.
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    e.centre = {b(c.r), b(c.g), b(c.b), b(c.a)};
  }
  m_Bytes += TextureBytes(e);
  return &(m_Entries[key] = e);
}

// Straight ARGB of a surface pixel.
static Color SurfacePixel(SDL_Surface* s, int x, int y) {
  const Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
  return {((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f, ((p >> 24) & 0xFF) / 255.0f};
}

Pixmap SpriteCache::Paint(const engine::sprites::Recipe& r, int w, int h) {
  if (r.kind != engine::sprites::Kind::Digit) return PaintSprite(r, w, h);
  // A number in the English font: a golden gradient inside a dark outline, fitted to the box.
  Pixmap pm(w, h);
  // For h = 50 the font is 52 px and the outline 52 / 12 = 4 px; the floors keep tiny boxes at a 4
  // px font and a 1 px outline.
  const int px = std::max(4, static_cast<int>(h * 1.05f));
  const int outline = std::max(1, px / 12);
  TTF_Font* fill = m_Fonts ? m_Fonts->Get(0, px) : nullptr;
  TTF_Font* ring = m_Fonts ? m_Fonts->Get(0, px, outline) : nullptr;
  // Without both fonts the box stays unpainted, yet Picture stores it like any other, so the fonts
  // are not asked again while it is kept.
  if (!fill || !ring) return pm;
  const std::string text = std::to_string(r.index);
  SDL_Surface* a = TTF_RenderUTF8_Blended(ring, text.c_str(), {0, 0, 0, 255});
  SDL_Surface* b = TTF_RenderUTF8_Blended(fill, text.c_str(), {255, 255, 255, 255});
  if (a && b) {
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_ARGB8888, 0);
    const float k = std::min({1.0f, float(w) / ca->w, float(h) / ca->h});  // shrink to fit
    const int ox = (w - static_cast<int>(ca->w * k)) / 2, oy = (h - static_cast<int>(ca->h * k)) / 2;
    const Color top = Color::Hex(0xFFF6B0), bottom = Color::Hex(0xFF8A1C), dark = Color::Hex(0x5A2A00);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Maps a box pixel back to the rendered text. As k never exceeds 1, the pixel just left of
        // ox lands at -1 or below, so truncation cannot pull it into column 0.
        const int sx = static_cast<int>((x - ox) / k), sy = static_cast<int>((y - oy) / k);
        if (sx < 0 || sy < 0 || sx >= ca->w || sy >= ca->h) continue;
        pm.Put(x, y, WithAlpha(dark, SurfacePixel(ca, sx, sy).a));
        // The outlined glyphs reach `outline` pixels further on each side, so the fill is shifted
        // by that much to sit centred in its ring.
        const int fx = sx - outline, fy = sy - outline;
        if (fx < 0 || fy < 0 || fx >= cb->w || fy >= cb->h) continue;
        const Color c = engine::LerpColor(top, bottom, std::clamp(float(fy) / cb->h, 0.0f, 1.0f));
        pm.Put(x, y, WithAlpha(c, SurfacePixel(cb, fx, fy).a));
      }
    SDL_FreeSurface(ca);
    SDL_FreeSurface(cb);
  }
  // Freed outside the branch because one render may have succeeded alone; SDL_FreeSurface ignores
  // null.
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  return pm;
}

const SpriteCache::Entry* SpriteCache::NearSize(const std::string& family, int w, int h) {
  const auto it = m_Sizes.find(family);
  if (it == m_Sizes.end()) return nullptr;
  const Entry* best = nullptr;
  int bestDistance = 0;
  auto& sizes = it->second;
  // The index moves on only past a live size. A dead one is overwritten by the last, which is then
  // checked in the same slot.
  for (size_t i = 0; i < sizes.size();) {
    const auto e = m_Entries.find(sizes[i].key);
    if (e == m_Entries.end()) {  // dropped since
      sizes[i] = sizes.back();
      sizes.pop_back();
      continue;
    }
    const Size& s = sizes[i++];
    // Integer form of 3/4 to 4/3 of the request, on both axes: for w = 90, widths 68 to 120 pass.
    if (s.w * 4 < w * 3 || s.w * 3 > w * 4 || s.h * 4 < h * 3 || s.h * 3 > h * 4) continue;  // within a third
    const int distance = std::abs(s.w - w) + std::abs(s.h - h);
    if (!best || distance < bestDistance) best = &e->second, bestDistance = distance;
  }
  // Only the size handed out is marked as used, so the passed-over ones go on ageing.
  if (best) best->lastUsed = m_Frame;
  return best;
}

const SpriteCache::Entry* SpriteCache::Picture(const std::string& name, const engine::sprites::Recipe& r, int w, int h,
                                               const ShadowPx* shadow, bool changingSize) {
  // Raw bytes after the name (made for every picture each frame, so no formatting).
  const int size[] = {w, h, shadow ? shadow->margin : -1, shadow ? shadow->offset : -1};
  std::string key;
  key.reserve(name.size() + 1 + sizeof size);
  key.append(name).append(1, '@').append(reinterpret_cast<const char*>(size), sizeof size);
  if (const Entry* e = Find(key)) return e;
  // Shadowed pictures carry padding in their texture, so they must not stand in for plain ones of
  // a similar size.
  const std::string family = shadow ? name + "+shadow" : name;
  if (changingSize)
    if (const Entry* near = NearSize(family, w, h)) return near;
  if (!m_Painting) return nullptr;
  const Entry* e = nullptr;
  if (!shadow) {
    e = Store(key, Paint(r, w, h), {});
  } else {
    const int m = shadow->margin, off = shadow->offset;
    // The offset deepens only the bottom padding: margin 6 and offset 3 give 6 left, right and
    // top, 9 below.
    e = Store(key, WithDropShadow(Paint(r, w, h), m, off, shadow->alpha), {}, {m, m, m, m + off});
  }
  // Records the requested size, without shadow padding, since NearSize compares it with requests.
  if (e) m_Sizes[family].push_back({w, h, key});
  return e;
}

const SpriteCache::Entry* SpriteCache::NineSlicePicture(const std::string& name, const engine::sprites::Recipe& r,
                                                        int corner, int lip) {
  // The panel's own size is not in the key, so panels of one recipe, corner and lip share a
  // texture. The "#9@" keeps it apart from exact-size keys.
  const int size[] = {corner, lip};
  std::string key;
  key.reserve(name.size() + 3 + sizeof size);
  key.append(name).append("#9@").append(reinterpret_cast<const char*>(size), sizeof size);
  if (const Entry* e = Find(key)) return e;
  if (!m_Painting) return nullptr;
  NineSlice slices;
  const Pixmap pm = PaintNineSlice(r, corner, lip, slices);
  return Store(key, pm, slices);
}

const SpriteCache::Entry* SpriteCache::NineSliceShadow(int corner, int margin, float alpha) {
  // Alpha counts in whole hundredths: 0.251 and 0.258 both give 25 and share the picture painted
  // first.
  const int size[] = {corner, margin, static_cast<int>(alpha * 100)};
  std::string key("#9shadow@");
  key.append(reinterpret_cast<const char*>(size), sizeof size);
  if (const Entry* e = Find(key)) return e;
  if (!m_Painting) return nullptr;
  NineSlice slices;
  const Pixmap pm = PaintNineSliceShadow(corner, margin, alpha, slices);
  return Store(key, pm, slices);
}

void SpriteCache::EndFrame() {
  // Advanced before the sweep, so a picture used in the frame just ended is one frame old.
  ++m_Frame;
  m_Dropped += DropStaleTextures(m_Entries, m_Frame, kKeepAtMost, kStaleFrames, m_Bytes, kBudget);
}

}  // namespace desktop

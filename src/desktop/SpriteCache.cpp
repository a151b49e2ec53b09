#include "desktop/SpriteCache.h"

#include <algorithm>
#include <vector>

namespace desktop {
namespace {
constexpr size_t kKeepAtMost = 600;     // pictures kept before old ones go
constexpr uint64_t kStaleFrames = 90;   // frames without a draw that make a picture old
}  // namespace

SpriteCache::~SpriteCache() {
  for (auto& [key, e] : m_Entries) SDL_DestroyTexture(e.texture);
}

const engine::sprites::Recipe& SpriteCache::RecipeOf(const std::string& name) {
  auto it = m_Recipes.find(name);
  if (it == m_Recipes.end()) it = m_Recipes.emplace(name, engine::sprites::Parse(name)).first;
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
  if (!surface) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(m_Renderer, surface);
  SDL_FreeSurface(surface);
  if (!tex) return nullptr;
  // Opaque pictures (the background) are copied, not blended: several times faster.
  SDL_SetTextureBlendMode(tex, pm.Opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  Entry e{tex, pm.width(), pm.height(), slices, pad, false, {}, m_Frame};
  if (slices.left > 0 && slices.left + 1 < pm.width() && slices.top + 1 < pm.height()) {
    const Color c = pm.At(slices.left, slices.top);
    e.flatCentre = c == pm.At(slices.left + 1, slices.top) && c == pm.At(slices.left, slices.top + 1) &&
                   c == pm.At(slices.left + 1, slices.top + 1);
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    e.centre = {b(c.r), b(c.g), b(c.b), b(c.a)};
  }
  return &(m_Entries[key] = e);
}

const SpriteCache::Entry* SpriteCache::Picture(const std::string& name, const engine::sprites::Recipe& r, int w, int h,
                                               const ShadowPx* shadow) {
  std::string key = name + "@" + std::to_string(w) + "x" + std::to_string(h);
  if (shadow) key += "+" + std::to_string(shadow->margin) + "/" + std::to_string(shadow->offset);
  if (const Entry* e = Find(key)) return e;
  if (!shadow) return Store(key, PaintSprite(r, w, h), {});
  const int m = shadow->margin, off = shadow->offset;
  return Store(key, WithDropShadow(PaintSprite(r, w, h), m, off, shadow->alpha), {}, {m, m, m, m + off});
}

const SpriteCache::Entry* SpriteCache::NineSlicePicture(const std::string& name, const engine::sprites::Recipe& r,
                                                        int corner, int lip) {
  const std::string key = name + "#9@" + std::to_string(corner) + "/" + std::to_string(lip);
  if (const Entry* e = Find(key)) return e;
  NineSlice slices;
  const Pixmap pm = PaintNineSlice(r, corner, lip, slices);
  return Store(key, pm, slices);
}

const SpriteCache::Entry* SpriteCache::NineSliceShadow(int corner, int margin, float alpha) {
  const std::string key = "#9shadow@" + std::to_string(corner) + "+" + std::to_string(margin) + "/" +
                          std::to_string(static_cast<int>(alpha * 100));
  if (const Entry* e = Find(key)) return e;
  NineSlice slices;
  const Pixmap pm = PaintNineSliceShadow(corner, margin, alpha, slices);
  return Store(key, pm, slices);
}

void SpriteCache::EndFrame() {
  ++m_Frame;
  if (m_Entries.size() <= kKeepAtMost) return;
  std::vector<std::string> stale;
  for (const auto& [key, e] : m_Entries)
    if (e.lastUsed + kStaleFrames < m_Frame) stale.push_back(key);
  for (const auto& key : stale) {
    SDL_DestroyTexture(m_Entries[key].texture);
    m_Entries.erase(key);
  }
}

}  // namespace desktop

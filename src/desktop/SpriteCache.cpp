#include "desktop/SpriteCache.h"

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

const SpriteCache::Entry* SpriteCache::Store(const std::string& key, const Pixmap& pm, NineSlice slices) {
  SDL_Surface* surface = pm.ToSurface();
  if (!surface) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(m_Renderer, surface);
  SDL_FreeSurface(surface);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  Entry e{tex, pm.width(), pm.height(), slices, m_Frame};
  return &(m_Entries[key] = e);
}

const SpriteCache::Entry* SpriteCache::Picture(const std::string& name, const engine::sprites::Recipe& r, int w, int h) {
  const std::string key = name + "@" + std::to_string(w) + "x" + std::to_string(h);
  if (const Entry* e = Find(key)) return e;
  return Store(key, PaintSprite(r, w, h), {});
}

const SpriteCache::Entry* SpriteCache::Shadow(const std::string& name, const engine::sprites::Recipe& r, int w, int h,
                                              int margin, float alpha) {
  const std::string key = name + "#shadow@" + std::to_string(w) + "x" + std::to_string(h) + "+" + std::to_string(margin);
  if (const Entry* e = Find(key)) return e;
  return Store(key, PaintSpriteShadow(r, w, h, margin, alpha), {});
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

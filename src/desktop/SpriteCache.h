#pragma once
// Textures of the sprite recipes, painted on first use and kept while they are drawn.
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/SpriteArt.h"

namespace desktop {

class SpriteCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    NineSlice slices;
    NineSlice pad;  // pixels of shadow around the picture itself
    // A nine-slice picture whose middle is one colour: drawn as a fill, far cheaper than
    // stretching two texels over a large panel.
    bool flatCentre = false;
    SDL_Color centre{};
    mutable uint64_t lastUsed = 0;
    uint64_t id = 0;  // one for each picture painted, never reused (a texture's address may be)
  };
  // A soft shadow in pixels: blur margin, downward offset, darkness.
  struct ShadowPx {
    int margin = 0, offset = 0;
    float alpha = 0;
  };

  // `fonts` paints the pictures made of glyphs (digits); without it they stay empty.
  SpriteCache(SDL_Renderer* renderer, class Fonts* fonts = nullptr) : m_Renderer(renderer), m_Fonts(fonts) {}
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The recipe of a name (parsed once).
  const engine::sprites::Recipe& RecipeOf(const std::string& name);
  // An exact-size picture of w x h pixels; with a shadow, the texture has the shadow baked in
  // around it (Entry::pad), so both take one copy to draw. For a picture `changingSize` (a
  // scale tween asks for a new size every frame) a missing size is not painted when a size
  // within a third is there: that one is handed out, to be stretched.
  const Entry* Picture(const std::string& name, const engine::sprites::Recipe& r, int w, int h,
                       const ShadowPx* shadow = nullptr, bool changingSize = false);
  const Entry* NineSlicePicture(const std::string& name, const engine::sprites::Recipe& r, int cornerPx, int lipPx);
  const Entry* NineSliceShadow(int cornerPx, int marginPx, float alpha);

  // Once a frame: forgets pictures not drawn for a while when many are kept (scale tweens
  // leave one picture per size behind).
  void EndFrame();
  size_t size() const { return m_Entries.size(); }
  // Textures destroyed so far.
  uint64_t dropped() const { return m_Dropped; }
  size_t bytes() const { return m_Bytes; }
  // Off: the pictures already painted are handed out (and kept), missing ones come back null.
  void SetPainting(bool on) { m_Painting = on; }

 private:
  const Entry* Store(const std::string& key, const Pixmap& pm, NineSlice slices, NineSlice pad = {});
  const Entry* Find(const std::string& key);

  Pixmap Paint(const engine::sprites::Recipe& r, int w, int h);
  // The painted size of a picture (name, with or without a shadow) nearest to w x h, within a
  // third either way; null when there is none.
  const Entry* NearSize(const std::string& family, int w, int h);

  SDL_Renderer* m_Renderer;
  class Fonts* m_Fonts;
  std::unordered_map<std::string, engine::sprites::Recipe> m_Recipes;
  std::unordered_map<std::string, Entry> m_Entries;
  struct Size {
    int w, h;
    std::string key;
  };
  std::unordered_map<std::string, std::vector<Size>> m_Sizes;  // the painted sizes of each picture
  uint64_t m_Frame = 1;
  uint64_t m_Dropped = 0;
  size_t m_Bytes = 0;
  uint64_t m_NextId = 1;
  bool m_Painting = true;
};

}  // namespace desktop

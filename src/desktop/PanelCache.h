#pragma once
// Pictures composed once from pieces of another, at the pixel size they are drawn: a nine-slice
// panel's corners, stretched edges and middle put together at its size on screen, or the
// background stretched to the full screen from the smaller picture it is painted as. Drawing one
// is then a single copy without scaling, where the pieces were each a stretched copy, the slow
// path of a software renderer. Kept while drawn, by the rule of the other picture caches.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace desktop {

class PanelCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
  };
  struct Piece {
    SDL_Rect src, dst;  // dst in the composed picture
  };

  explicit PanelCache(SDL_Renderer* renderer) : m_Renderer(renderer) {}
  ~PanelCache();
  PanelCache(const PanelCache&) = delete;
  PanelCache& operator=(const PanelCache&) = delete;

  // The picture `key` of w x h in `format`, made of the pieces of `source` copied without
  // blending, tinted by `tint` (its alpha unused), over transparent black where no piece lies.
  // Null when the renderer cannot draw into a texture.
  const Entry* Compose(const std::string& key, SDL_Texture* source, int w, int h, const std::vector<Piece>& pieces,
                       Uint32 format, SDL_Color tint = {255, 255, 255, 255});
  // A picture of one opaque colour at least w x h (one per colour, made again larger when a
  // larger one is asked for): a translucent fill drawn as its copy with the fill's alpha is the
  // software renderer's fast blend of a picture without alpha, some times faster than a blended
  // fill, and rounds within 2 of 255 of it. Null when the renderer cannot draw into a texture.
  const Entry* Solid(SDL_Color colour, int w, int h);
  // Once a frame.
  void EndFrame();
  size_t size() const { return m_Entries.size(); }
  // Textures destroyed so far.
  uint64_t dropped() const { return m_Dropped; }
  size_t bytes() const { return m_Bytes; }

 private:
  // A new texture made the target and cleared to `clear`; `previous` gets the target before.
  SDL_Texture* Begin(Uint32 format, int w, int h, SDL_Color clear, SDL_Texture*& previous);
  const Entry* Keep(const std::string& key, SDL_Texture* texture, int w, int h);

  SDL_Renderer* m_Renderer;
  std::unordered_map<std::string, Entry> m_Entries;
  uint64_t m_Frame = 1;
  uint64_t m_Dropped = 0;
  size_t m_Bytes = 0;
};

}  // namespace desktop

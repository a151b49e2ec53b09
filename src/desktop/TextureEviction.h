#pragma once
// The rule the picture caches keep their textures by: once a cache holds more than `keepAtMost`
// pictures, or more than `budget` bytes of them, those not drawn in the last `staleFrames` frames
// are destroyed.
#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace desktop {

// The pixels of a cached picture, in bytes (32 bits each).
template <class Entry>
size_t TextureBytes(const Entry& e) {
  return static_cast<size_t>(std::max(e.w, 0)) * static_cast<size_t>(std::max(e.h, 0)) * 4;
}

// Entry has `SDL_Texture* texture`, `int w, h` and `uint64_t lastUsed` (the frame it was last
// drawn in). `bytes` is what the entries' pixels take, kept up to date here; `budget` bounds it
// as `keepAtMost` bounds their count (a long game paints label after label, size after size, that
// never come back). Returns how many were destroyed.
template <class Entry>
size_t DropStaleTextures(std::unordered_map<std::string, Entry>& entries, uint64_t frame, size_t keepAtMost,
                         uint64_t staleFrames, size_t& bytes, size_t budget) {
  if (entries.size() <= keepAtMost && bytes <= budget) return 0;
  size_t dropped = 0;
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->second.lastUsed + staleFrames < frame) {
      SDL_DestroyTexture(it->second.texture);
      bytes -= std::min(bytes, TextureBytes(it->second));
      it = entries.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

}  // namespace desktop

#pragma once
// The rule both picture caches keep their textures by: once a cache holds more than `keepAtMost`
// pictures, those not drawn in the last `staleFrames` frames are destroyed.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace desktop {

// Entry has `SDL_Texture* texture` and `uint64_t lastUsed` (the frame it was last drawn in).
// Returns how many were destroyed.
template <class Entry>
size_t DropStaleTextures(std::unordered_map<std::string, Entry>& entries, uint64_t frame, size_t keepAtMost,
                         uint64_t staleFrames) {
  if (entries.size() <= keepAtMost) return 0;
  size_t dropped = 0;
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->second.lastUsed + staleFrames < frame) {
      SDL_DestroyTexture(it->second.texture);
      it = entries.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

}  // namespace desktop

#pragma once
// What lies under a pop-up's backdrop, kept as a picture: the calls of a frame up to and with the
// backdrop's dimming are made into a texture of the target's size, and each frame that makes the
// same calls copies it 1:1 instead (one opaque copy, in place of the board and the dimming).
// The layer is as fresh as the calls compared: a tween, a label or a block that moves beneath
// changes a call, and the layer is drawn again.
#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "desktop/DrawList.h"

namespace desktop {

class RetainedLayer {
 public:
  // `format`: the target's own pixel layout, so what is drawn into the layer is what would have
  // been drawn into the target.
  RetainedLayer(SDL_Renderer* renderer, Uint32 format) : m_Renderer(renderer), m_Format(format) {}
  ~RetainedLayer();
  RetainedLayer(const RetainedLayer&) = delete;
  RetainedLayer& operator=(const RetainedLayer&) = delete;

  // Calls [0, end) of `list` onto the target's `viewport`, through the layer: made into it only
  // when they differ from the calls it holds or `stale` (a texture it used may be gone). False
  // when the renderer cannot draw into a texture: nothing was drawn.
  bool Draw(const DrawList& list, size_t end, SDL_Rect viewport, bool stale);
  // A frame drawn without the layer: after a while its texture is let go.
  void Idle();
  // How often the layer was drawn (for tests and measurements).
  uint64_t redraws() const { return m_Redraws; }

 private:
  bool Fit(int w, int h);
  void Release();

  SDL_Renderer* m_Renderer;
  Uint32 m_Format;
  SDL_Texture* m_Texture = nullptr;
  int m_W = 0, m_H = 0;
  DrawList m_Held;  // the calls the texture shows
  size_t m_HeldCount = 0;
  bool m_Valid = false;
  int m_IdleFrames = 0;
  uint64_t m_Redraws = 0;
};

}  // namespace desktop

#pragma once
// The first calls of a frame kept as a picture: made into a texture of the target's size once,
// and while a frame starts with the very same calls, the texture is copied 1:1 in their place
// (one opaque copy) and only the calls after them are made. What it keeps: the calls up to and
// with a pop-up's dimming backdrop (the screen beneath, dimmed once), and beyond them as many as
// stayed the same as the frame before's (a screen at rest is all one copy). The layer is as fresh
// as the calls compared: a tween, a label or a block that moves among them changes a call, and
// the layer is made again.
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

  // Draws the first calls of `list` onto the target's `viewport` through the layer and returns
  // how many (0: none, the layer was not worth it or the renderer cannot draw into a texture).
  // `backdrop`: the last call of a pop-up's backdrop, or DrawList::npos. `stale`: a texture the
  // calls held may be gone (its address taken by another).
  size_t Draw(const DrawList& list, size_t backdrop, SDL_Rect viewport, bool stale);
  // How often the layer was made (for tests and measurements).
  uint64_t redraws() const { return m_Redraws; }

 private:
  bool Fit(int w, int h);
  void Release();
  // A frame drawn without the layer: after a while its texture is let go.
  void Idle();

  SDL_Renderer* m_Renderer;
  Uint32 m_Format;
  SDL_Texture* m_Texture = nullptr;
  int m_W = 0, m_H = 0;
  DrawList m_Held;  // the calls the texture shows
  size_t m_HeldCount = 0;
  bool m_Valid = false;
  DrawList m_Previous;  // the frame before's calls
  int m_IdleFrames = 0;
  uint64_t m_Redraws = 0;
};

}  // namespace desktop

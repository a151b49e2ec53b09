#pragma once
// The frame kept as a picture: made into a texture of the target's size, updated where the
// next frame draws differently, and copied 1:1 onto the target (one opaque copy). A screen at rest
// is then one copy a frame; a pop-up over the board is drawn, dimmed, once; a block moving, a label
// counting or a particle flying is drawn again only where it was and where it is (the calls
// there, cut to those rectangles). A frame that changes much (a fade over the whole screen, a
// panel sliding in) is drawn straight onto the target, and the layer made again once the next is
// calm.
//
// What changes frame after frame (a pulsing band, sparks, a block in flight) is kept out of the
// layer and drawn over its copy each frame, with every later call that overlaps it: the layer
// beneath then stays as it is. Drawn in that order the pixels are those of the frame drawn
// straight, since no call kept in the layer lies over one drawn after the copy.
//
// When what changes lies under more that stays (sparks under a pop-up's dimming), what lies below
// the lowest changing owner is kept as a second picture, the base: the changed rectangles are
// then drawn again from a 1:1 copy of the base and the calls above it only.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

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

  // Draws `list` onto the target's `viewport` through the layer; false when it did not (the
  // frame changed too much, drawing it costs less than the copy, or the renderer cannot draw into
  // a texture): then the caller makes the calls. `stale`: a texture the frame before used may be
  // gone (its address taken by another).
  bool Draw(const DrawList& list, SDL_Rect viewport, bool stale);
  // A frame drawn without the layer.
  void Skip();
  // How often the layer was drawn into, whole or in part (for tests and measurements).
  uint64_t redraws() const { return m_Redraws; }

 private:
  bool Fit(int w, int h);
  void Release();
  // Splits `list` into m_Under (kept in the layer) and m_Over (drawn over it each frame); false
  // when nothing is drawn over.
  bool Separate(const DrawList& list, long screen);
  // Notes the owners whose calls changed this frame.
  void NoteChanges();
  // The calls [0, k) of `list` kept as the base (k the first call of a busy owner), or 0.
  size_t BaseFor(const DrawList& list, long screen) const;
  // Brings the base up to calls [0, k) of `list`; false when it cannot (then it is not used).
  bool UpdateBase(const DrawList& list, size_t k, int w, int h);

  struct Busy {
    uint64_t lastChanged = 0;  // the frame its calls last changed in
    int streak = 0;            // frames in a row they changed in
    bool over = false;         // drawn over the layer (until quiet)
  };

  SDL_Renderer* m_Renderer;
  Uint32 m_Format;
  SDL_Texture* m_Texture = nullptr;
  SDL_Texture* m_Base = nullptr;
  int m_W = 0, m_H = 0;
  bool m_BaseValid = false;  // m_Base shows m_BaseList
  int m_BaseIdle = 0;        // layer redraws without the base
  DrawList m_BaseList, m_BaseNow;
  std::vector<SDL_Rect> m_BaseChanged;
  bool m_Valid = false;   // the texture shows m_Previous
  DrawList m_Previous;    // the frame before's calls kept in the layer
  DrawList m_Under, m_Over, m_OverBefore;
  std::vector<char> m_Take;
  std::vector<SDL_Rect> m_OverAreas, m_Scratch;
  std::vector<const void*> m_ChangedOwners;
  std::unordered_map<const void*, Busy> m_Busy;  // owners whose calls change frame after frame
  uint64_t m_Frame = 0;
  bool m_HavePrevious = false;
  bool m_HaveOver = false;  // m_OverBefore holds the frame before's calls drawn over the layer
  std::vector<SDL_Rect> m_Changed;
  int m_IdleFrames = 0;
  uint64_t m_Redraws = 0;
};

}  // namespace desktop

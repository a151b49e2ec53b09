#pragma once
// One frame's drawing as a list of renderer calls: recorded while the scene is walked, run
// afterwards. Holding the frame as a list lets the renderer see what a call will cover before
// making it: a call whose pixels a later opaque one overwrites wholly is left out, and what a
// frame draws differently from the frame before is known (RetainedLayer draws only that again).
#include <SDL.h>

#include <cstddef>
#include <vector>

namespace desktop {

class DrawList {
 public:
  struct Command {
    enum class Kind : Uint8 { Clip, Fill, Copy, Geometry, TurnedCopy };
    Kind kind = Kind::Fill;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool culled = false;  // wholly under a later opaque call: not made
    SDL_Texture* texture = nullptr;
    SDL_Rect src{}, dst{};  // Clip: dst is the clip rectangle
    SDL_Rect area{};        // the pixels the call may change: its target cut by the clip
    SDL_Color mod{255, 255, 255, 255};
    int firstVertex = 0, vertices = 0, firstIndex = 0, indices = 0;
    SDL_FRect turnedDst{};  // TurnedCopy: the target before the turn, turned about its centre
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    const void* owner = nullptr;  // what the call draws (a scene object)
  };

  // Starts a frame; with `cull`, calls that change no pixel (outside the clip) are not kept.
  void Begin(bool cull);
  // The calls from now on draw `owner` (each owner's calls come together).
  void SetOwner(const void* owner) { m_Owner = owner; }
  void Clip(SDL_Rect clip);
  // A colour fill: opaque colours are written, translucent ones blended.
  void Fill(SDL_Rect dst, SDL_Color colour);
  void Copy(SDL_Texture* texture, SDL_Rect src, SDL_Rect dst, SDL_Color mod, SDL_BlendMode blend);
  void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                SDL_BlendMode blend);
  // A copy turned by `degrees` about the target's centre, sampled smoothly and blended (its edges
  // are partly covered pixels, an opaque picture's too).
  void TurnedCopy(SDL_Texture* texture, SDL_Rect src, SDL_FRect dst, double degrees, SDL_RendererFlip flip,
                  SDL_Color mod);

  // Marks every call whose pixels an opaque call after it overwrites.
  void CullCovered();
  // Makes calls [from, to); the clip in effect before `from` is set first. With `within`, only
  // the pixels inside it are drawn (the calls cut by it; see ExactWithin).
  void Run(SDL_Renderer* renderer, size_t from, size_t to, const SDL_Rect* within = nullptr) const;
  // Where this list draws other pixels than `before`: the areas, before and after, of each owner
  // whose calls changed, came or went, as a few rectangles. False when the owners both lists
  // have are not in the same order (then any pixel may have changed).
  // With `owners`, the owners whose calls changed or came are added to it.
  bool Changed(const DrawList& before, std::vector<SDL_Rect>& rects,
               std::vector<const void*>* owners = nullptr) const;
  // The pixels calls [from, to) change, added up (a measure of their cost).
  long PixelsIn(size_t from, size_t to) const;
  // The pixels the calls change inside `rects` (which do not overlap), added up.
  long PixelsWithin(const std::vector<SDL_Rect>& rects) const;
  // Calls [0, n) drawn only within each of `rects` give the pixels there that drawing them whole
  // does: no scaled copy or triangle (whose sampling a cut would shift) crosses a rectangle's edge.
  bool ExactWithin(size_t n, const std::vector<SDL_Rect>& rects) const;
  // Keeps calls [0, n) of `other`.
  void CopyPrefix(const DrawList& other, size_t n);
  // Keeps the calls i of `other` with take[i], and every clip (so each call keeps its own).
  void CopySome(const DrawList& other, const std::vector<char>& take);

  size_t size() const { return m_Commands.size(); }
  const Command& operator[](size_t i) const { return m_Commands[i]; }

 private:
  bool Keep(Command& c);
  bool Same(const Command& a, const Command& b, const DrawList& other) const;
  SDL_Rect ClipBefore(size_t i) const;

  std::vector<Command> m_Commands;
  std::vector<SDL_Vertex> m_Vertices;
  std::vector<int> m_Indices;
  SDL_Rect m_Clip{};
  const void* m_Owner = nullptr;
  bool m_Cull = false;
};

}  // namespace desktop

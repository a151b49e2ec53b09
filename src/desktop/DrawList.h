#pragma once
// One frame's drawing as a list of renderer calls: recorded while the scene is walked, run
// afterwards. Holding the frame as a list lets the renderer see what a call will cover before
// making it: a call whose pixels a later opaque one overwrites wholly is left out, and a run of
// calls the same as the frame before's need not be made again (RetainedLayer).
#include <SDL.h>

#include <cstddef>
#include <vector>

namespace desktop {

class DrawList {
 public:
  struct Command {
    enum class Kind : Uint8 { Clip, Fill, Copy, Geometry };
    Kind kind = Kind::Fill;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool culled = false;  // wholly under a later opaque call: not made
    SDL_Texture* texture = nullptr;
    SDL_Rect src{}, dst{};  // Clip: dst is the clip rectangle
    SDL_Rect area{};        // the pixels the call may change: its target cut by the clip
    SDL_Color mod{255, 255, 255, 255};
    int firstVertex = 0, vertices = 0, firstIndex = 0, indices = 0;
  };

  // Starts a frame; with `cull`, calls that change no pixel (outside the clip) are not kept.
  void Begin(bool cull);
  void Clip(SDL_Rect clip);
  // A colour fill: opaque colours are written, translucent ones blended.
  void Fill(SDL_Rect dst, SDL_Color colour);
  void Copy(SDL_Texture* texture, SDL_Rect src, SDL_Rect dst, SDL_Color mod, SDL_BlendMode blend);
  void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                SDL_BlendMode blend);

  // Marks every call whose pixels an opaque call after it overwrites.
  void CullCovered();
  // Makes calls [from, to); the clip in effect before `from` is set first.
  void Run(SDL_Renderer* renderer, size_t from, size_t to) const;
  // The last translucent call over all of `viewport` (a pop-up's dimming backdrop), or npos.
  size_t LastBackdrop(SDL_Rect viewport) const;
  // Calls [0, n) of both lists are the same.
  bool SamePrefix(const DrawList& other, size_t n) const;
  // How many calls from the first both lists have the same.
  size_t CommonPrefix(const DrawList& other) const;
  // The pixels calls [from, to) change, added up (a measure of their cost).
  long PixelsIn(size_t from, size_t to) const;
  // Keeps calls [0, n) of `other`.
  void CopyPrefix(const DrawList& other, size_t n);

  size_t size() const { return m_Commands.size(); }
  const Command& operator[](size_t i) const { return m_Commands[i]; }
  static constexpr size_t npos = static_cast<size_t>(-1);

 private:
  bool Keep(Command& c);
  bool Same(const Command& a, const Command& b, const DrawList& other) const;
  SDL_Rect ClipBefore(size_t i) const;

  std::vector<Command> m_Commands;
  std::vector<SDL_Vertex> m_Vertices;
  std::vector<int> m_Indices;
  SDL_Rect m_Clip{};
  bool m_Cull = false;
};

}  // namespace desktop

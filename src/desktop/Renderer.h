#pragma once
// Draws a scene with an SDL renderer: the active objects in hierarchy order (a later sibling
// over an earlier one, a canvas with a higher sort order over every lower one; see DrawOrder),
// images with their sprite, colour, alpha and fill, texts, particles, with scale and rotation,
// clipped by the rectangle masks above them (by their upright bounds when turned). What lies
// under an opaque picture over the whole viewport (a screen's background) is not drawn.
//
// A frame is recorded as a list of calls first (DrawList) and made afterwards, which saves the
// software renderer most of its work without changing a pixel: calls wholly under a later opaque
// one, or outside their masks (the rows of a scroll list out of view), are not made; what lies
// under a pop-up's dimming backdrop is kept as one picture and drawn again only when its calls
// change (RetainedLayer); nine-slice panels and the background are composed once at their size
// on screen and copied 1:1 (PanelCache).
#include <SDL.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/DrawList.h"
#include "desktop/PanelCache.h"
#include "desktop/RetainedLayer.h"
#include "desktop/SpriteCache.h"
#include "desktop/TextCache.h"
#include "platform/Math.h"
#include "platform/ui/DrawOrder.h"

namespace engine {
class GameObject;
class Scene;
class RectTransform;
class Image;
class Text;
class ParticleSystem;
}  // namespace engine

namespace desktop {

class Renderer {
 public:
  // The savings above, each of which can be turned off (to compare the pictures with and without).
  struct Savings {
    bool cull = true;     // calls outside their masks or wholly covered are not made
    bool layers = true;   // what lies under a backdrop is kept as a picture
    bool panels = true;   // panels and the background composed at their size
  };

  // `targetFormat`: the pixel layout of what the renderer draws into (the window's or the
  // surface's), which the layer under a backdrop takes.
  explicit Renderer(SDL_Renderer* renderer, Uint32 targetFormat = SDL_PIXELFORMAT_RGB888);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the target (the bars around the viewport included) and draws the scene into the
  // viewport, whose size must be the scene's screen size.
  void Draw(engine::Scene& scene, SDL_Rect viewport);

  SDL_Renderer* sdl() const { return m_Renderer; }
  SpriteCache& sprites() { return *m_Sprites; }
  TextCache& texts() { return *m_Texts; }
  Fonts& fonts() { return *m_Fonts; }
  PanelCache& panels() { return *m_Panels; }
  void SetSavings(Savings savings) { m_Savings = savings; }
  // The picture caches' sizes, for a log line: "N sprites (X MiB), N labels (Y MiB), N panels (Z MiB)".
  std::string CacheSummary() const;
  // How often the layer under a backdrop was drawn.
  uint64_t layerRedraws() const { return m_Layer->redraws(); }
  // Objects drawn by the last Draw, bottom first.
  const std::vector<engine::GameObject*>& drawn() const { return m_Order; }

 private:
  struct Affine;
  struct Box {
    float x0, y0, x1, y1;  // local units, y up
  };
  // The object's picture covers the whole viewport with opaque pixels: nothing drawn before it
  // can show.
  bool CoversTheViewport(const engine::GameObject& o);
  // The viewport cut down by the masks above the object; false when nothing is left.
  bool ClipFor(const engine::GameObject& o, SDL_Rect& clip);
  bool MaskedClip(const engine::GameObject& o, SDL_Rect& clip) const;
  // The object's rectangle lies so far outside `clip` that nothing it draws can show.
  bool FarOutside(const engine::GameObject& o, const SDL_Rect& clip) const;
  // The object's local units to target pixels: p -> o + ex * p.x + ey * p.y.
  void FrameOf(const engine::RectTransform& t, engine::Vec2& o, engine::Vec2& ex, engine::Vec2& ey) const;
  // FrameOf worked out from the parent's, within a rounding of it (for FarOutside).
  const std::array<engine::Vec2, 3>& RoughFrame(const engine::RectTransform& t) const;
  void DrawImage(const engine::GameObject& o, const engine::Image& img);
  void DrawText(const engine::GameObject& o, const engine::Text& text);
  void DrawParticles(const engine::GameObject& o, const engine::ParticleSystem& ps);
  // Draws the part `uv` of a texture (texture coordinates, v down) over the local box `b`,
  // clipped to `clip`; a null texture fills with the colour.
  void Quad(const Affine& a, SDL_Texture* tex, Box b, Box uv, SDL_Color mod, const Box* clip = nullptr);
  // A translucent fill as the copy of an opaque picture of its colour (PanelCache::Solid); false
  // when it is drawn as a fill.
  bool TranslucentFill(SDL_Rect dst, SDL_Color colour);
  void Radial(const Affine& a, SDL_Texture* tex, Box b, SDL_Color mod, float amount, int origin);
  // A turned picture that asks for it copied whole with smoothing (see Image::smoothTurn).
  bool RotatedCopy(SDL_Texture* tex, const engine::Vec2 corners[4], Box uv, SDL_Color mod);
  // A nine-slice picture over `b`; `compose`: as one picture composed at its size (not while
  // the panel changes size).
  void NineSliced(const Affine& a, const SpriteCache::Entry& e, Box b, float scale, SDL_Color mod, const Box* clip,
                  bool skipCentre, bool compose);
  // NineSliced from one picture composed at the panel's size; false when it cannot.
  bool ComposedNineSlice(const Affine& a, const SpriteCache::Entry& e, const float* xs, const float* ys, const float* us,
                         const float* vs, SDL_Color mod, bool skipCentre);
  // Draws the opaque background `e` over `b` from its full-size picture; false when it cannot.
  bool FullSizeBackground(const Affine& a, const SpriteCache::Entry& e, Box b, SDL_Color mod);
  // The source and target pixels of an axis-aligned quad; false when it covers no pixel.
  static bool AxisRects(const Affine& a, int tw, int th, Box b, Box uv, const Box* clip, SDL_Rect& src, SDL_Rect& dst);

  SDL_Renderer* m_Renderer;
  bool m_SmoothTurn = false;  // the picture being drawn asks for a smooth turn
  std::unique_ptr<Fonts> m_Fonts;
  std::unique_ptr<SpriteCache> m_Sprites;
  std::unique_ptr<TextCache> m_Texts;
  std::unique_ptr<PanelCache> m_Panels;
  std::unique_ptr<RetainedLayer> m_Layer;
  Uint32 m_TargetFormat;
  Savings m_Savings;
  DrawList m_List;
  uint64_t m_DroppedSeen = 0;  // textures the caches had destroyed by the frame before
  struct KnownClip {
    SDL_Rect clip;
    bool visible;
  };
  std::unordered_map<const engine::GameObject*, KnownClip> m_Clips;  // this frame's, by parent
  mutable std::unordered_map<const engine::RectTransform*, std::array<engine::Vec2, 3>> m_Frames, m_RoughFrames;  // this frame's
  engine::DrawOrder m_DrawOrder;
  std::vector<engine::GameObject*> m_Order;
  engine::Scene* m_Scene = nullptr;
  SDL_Rect m_Viewport{};
  // Drawing what lies under an opaque cover: the pictures are looked up, so they stay in the
  // caches, and missing ones are painted within a small time of each frame, so they are ready
  // when the cover goes; nothing reaches the target.
  bool m_Hidden = false;
  bool m_HiddenUnfinished = true;  // the last walk under the cover ran out of time
  const engine::GameObject* m_Cover = nullptr;
  // The pixel size each exact-size picture was drawn at, and in which frame.
  struct DrawnSize {
    int w = 0, h = 0;
    uint64_t frame = 0;
  };
  std::unordered_map<const engine::Image*, DrawnSize> m_LastSize;
  uint64_t m_Frame = 1;
};

}  // namespace desktop

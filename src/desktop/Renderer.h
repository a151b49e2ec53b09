#pragma once
// Draws a scene with an SDL renderer: the active objects in hierarchy order (a later sibling
// over an earlier one, a canvas with a higher sort order over every lower one), images with
// their sprite, colour, alpha and fill, texts, particles, with scale and rotation.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/SpriteCache.h"
#include "desktop/TextCache.h"
#include "platform/Math.h"

namespace engine {
class GameObject;
class Scene;
class Image;
class Text;
}  // namespace engine

namespace desktop {

// One particle to draw, in canvas units.
struct Particle {
  engine::Vec2 position;
  float size = 10;
  float rotation = 0;  // degrees, counter-clockwise
  engine::Color color = engine::Color::White();
  std::string sprite = "glow";
};

class Renderer {
 public:
  // Appends the particles an object shows (its particle emitter's live particles).
  using ParticleReader = std::function<void(const engine::GameObject&, std::vector<Particle>&)>;

  explicit Renderer(SDL_Renderer* renderer);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the target (the bars around the viewport included) and draws the scene into the
  // viewport, whose size must be the scene's screen size.
  void Draw(engine::Scene& scene, SDL_Rect viewport);
  void SetParticleReader(ParticleReader reader) { m_Particles = std::move(reader); }

  SDL_Renderer* sdl() const { return m_Renderer; }
  SpriteCache& sprites() { return *m_Sprites; }
  TextCache& texts() { return *m_Texts; }
  Fonts& fonts() { return *m_Fonts; }
  // Objects drawn by the last Draw, bottom first.
  const std::vector<engine::GameObject*>& drawn() const { return m_Order; }

 private:
  struct Affine;
  struct Box {
    float x0, y0, x1, y1;  // local units, y up
  };
  void Collect(engine::Scene& scene);
  void DrawImage(const engine::GameObject& o, const engine::Image& img);
  void DrawText(const engine::GameObject& o, const engine::Text& text);
  void DrawParticles(const engine::GameObject& o);
  // Draws the part `uv` of a texture (texture coordinates, v down) over the local box `b`,
  // clipped to `clip`; a null texture fills with the colour.
  void Quad(const Affine& a, SDL_Texture* tex, Box b, Box uv, SDL_Color mod, const Box* clip = nullptr);
  void Radial(const Affine& a, SDL_Texture* tex, Box b, SDL_Color mod, float amount, int origin);
  void NineSliced(const Affine& a, const SpriteCache::Entry& e, Box b, float cornerPx, float scale, SDL_Color mod,
                  const Box* clip);

  SDL_Renderer* m_Renderer;
  std::unique_ptr<Fonts> m_Fonts;
  std::unique_ptr<SpriteCache> m_Sprites;
  std::unique_ptr<TextCache> m_Texts;
  ParticleReader m_Particles;
  std::vector<engine::GameObject*> m_Order;
  std::vector<Particle> m_ParticleScratch;
  engine::Scene* m_Scene = nullptr;
  SDL_Rect m_Viewport{};
};

}  // namespace desktop

/*
 * Draws a scene into a memory surface through SDL's software renderer and reads the result back as
 * pixels or a PNG. The constructor builds surface, SDL renderer and Renderer in turn, logging and
 * stopping at the first failure, so callers check ok() before anything that uses them.
 */
#include "desktop/Offscreen.h"

#include <SDL_image.h>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace desktop {

Offscreen::Offscreen(int width, int height) {
  // The layout of a window surface (no alpha), so what is measured here is what a window gets.
  m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!m_Surface) {
    engine::Log::Write(std::string("offscreen: ") + SDL_GetError());
    return;
  }
  m_Sdl = SDL_CreateSoftwareRenderer(m_Surface);
  if (!m_Sdl) {
    engine::Log::Write(std::string("offscreen: ") + SDL_GetError());
    return;
  }
  m_Renderer = std::make_unique<Renderer>(m_Sdl);
}

Offscreen::~Offscreen() {
  // Reverse order of construction: left to its own destructor, the Renderer would outlive the SDL
  // renderer it draws with.
  m_Renderer.reset();
  if (m_Sdl) SDL_DestroyRenderer(m_Sdl);
  if (m_Surface) SDL_FreeSurface(m_Surface);
}

void Offscreen::Draw(engine::Scene& scene) {
  scene.screen().width = m_Surface->w;
  scene.screen().height = m_Surface->h;
  m_Renderer->Draw(scene, {0, 0, m_Surface->w, m_Surface->h});
  SDL_RenderPresent(m_Sdl);
}

SDL_Color Offscreen::Pixel(int x, int y) const {
  // Alpha 0 marks a point outside; the surface has no alpha channel, so real pixels read as 255.
  if (x < 0 || y < 0 || x >= m_Surface->w || y >= m_Surface->h) return {0, 0, 0, 0};
  // The pitch counts bytes, so the row is found before the cast to 32-bit pixels.
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(m_Surface->pixels) + y * m_Surface->pitch);
  SDL_Color c;
  SDL_GetRGBA(row[x], m_Surface->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

bool Offscreen::SavePng(const std::string& path) const { return desktop::SavePng(m_Surface, path); }

bool SavePng(SDL_Surface* surface, const std::string& path) {
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    engine::Log::Write("screenshot: cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace desktop

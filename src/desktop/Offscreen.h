#pragma once
// Drawing without a display: the software renderer on a surface in memory. Needs no video
// driver, so it works with no X server (tests, benchmarks, `vorrel --screenshot`).
#include <SDL.h>

#include <memory>
#include <string>

#include "desktop/Renderer.h"

namespace desktop {

class Offscreen {
 public:
  Offscreen(int width, int height);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  bool ok() const { return m_Renderer != nullptr; }
  int width() const { return m_Surface->w; }
  int height() const { return m_Surface->h; }
  // Sets the scene's screen to this size and draws it.
  void Draw(engine::Scene& scene);
  // The pixel at (x, y), y down from the top.
  SDL_Color Pixel(int x, int y) const;
  bool SavePng(const std::string& path) const;
  Renderer& renderer() { return *m_Renderer; }
  SDL_Surface* surface() const { return m_Surface; }

 private:
  SDL_Surface* m_Surface = nullptr;
  SDL_Renderer* m_Sdl = nullptr;
  std::unique_ptr<Renderer> m_Renderer;
};

// Saves a surface as PNG; false (and a log line) on failure.
bool SavePng(SDL_Surface* surface, const std::string& path);

}  // namespace desktop

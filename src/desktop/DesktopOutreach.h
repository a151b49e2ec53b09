#pragma once
// The desktop's ways out of the game: links open in the desktop's browser or mail program, the
// share sheet puts the shared text on the clipboard, a screen capture draws the scene once
// more and writes it as PNG, and a due local notification becomes a desktop notification. Installed while the window is open, removed when it closes.
#include <SDL.h>

#include <filesystem>
#include <functional>

namespace desktop {

class DesktopOutreach {
 public:
  // `drawScene` draws the current frame into the renderer's target (without presenting it).
  DesktopOutreach(SDL_Renderer* renderer, std::function<void()> drawScene);
  ~DesktopOutreach();
  DesktopOutreach(const DesktopOutreach&) = delete;
  DesktopOutreach& operator=(const DesktopOutreach&) = delete;

 private:
  bool Capture(const std::filesystem::path& file);
  SDL_Renderer* m_Renderer;
  std::function<void()> m_DrawScene;
};

}  // namespace desktop

#pragma once
// Turns SDL's events into the game's: mouse and touch into the one touch (in the scene's
// screen pixels, origin at the bottom left of the viewport), Escape and the Android back key
// into Back, R into the reload key, and the window going away or coming back into the pause
// notices. A desktop has no background: minimising or closing the window is going to the
// background (the notice with true comes before the quit), restoring it is coming back.
#include <SDL.h>

#include "platform/Math.h"

namespace engine {
class Scene;
}

namespace desktop {

class Mixer;

class WindowEvents {
 public:
  WindowEvents(engine::Scene& scene, Mixer* mixer) : m_Scene(scene), m_Mixer(mixer) {}

  // Where the game is drawn, in target pixels, and target pixels per window point (more than 1
  // on high-DPI screens); `windowW` x `windowH` is the window in points (touch is given in
  // fractions of it).
  void SetLayout(SDL_Rect viewport, float pixelsPerPointX, float pixelsPerPointY, int windowW, int windowH);
  void Handle(const SDL_Event& e);
  // Sends the pause notice once for each change.
  void Pause(bool paused);

  bool paused() const { return m_Paused; }
  bool quit() const { return m_Quit; }
  engine::Vec2 ToScreen(float pointX, float pointY) const;

 private:
  engine::Scene& m_Scene;
  Mixer* m_Mixer;
  SDL_Rect m_Viewport{0, 0, 1, 1};
  float m_Ppx = 1, m_Ppy = 1;
  int m_WindowW = 1, m_WindowH = 1;
  bool m_Paused = false, m_Quit = false, m_Pointer = false;
  SDL_FingerID m_Finger = -1;
};

}  // namespace desktop

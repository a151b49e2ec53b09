/*
 * Handle takes one SDL event at a time and passes presses, moves, releases and keys to the scene's
 * input. m_Pointer marks a held left mouse button and m_Finger the tracked finger, so a move or
 * release counts only after its own press. Positions go through ToScreen, which uses the numbers
 * last given to SetLayout; after a resize they are wrong until SetLayout is called again.
 * Minimising, restoring and quitting go through Pause, which tells the scene and the mixer.
 */
#include "desktop/WindowEvents.h"

#include "desktop/Mixer.h"
#include "platform/Scene.h"

namespace desktop {

void WindowEvents::SetLayout(SDL_Rect viewport, float ppx, float ppy, int windowW, int windowH) {
  m_Viewport = viewport;
  m_Ppx = ppx;
  m_Ppy = ppy;
  m_WindowW = windowW;
  m_WindowH = windowH;
}

// SDL counts y down from the top, so y is flipped within the viewport. With a viewport at x 100, y
// 0, height 600 and 2 pixels per point, point (150, 50) becomes (200, 500). Nothing is clamped: a
// point outside the viewport can come out negative.
engine::Vec2 WindowEvents::ToScreen(float px, float py) const {
  return {px * m_Ppx - m_Viewport.x, m_Viewport.h - (py * m_Ppy - m_Viewport.y)};
}

void WindowEvents::Pause(bool paused) {
  // Closing a window that is already minimised, for example, sends no second notice.
  if (paused == m_Paused) return;
  m_Paused = paused;
  m_Scene.SendApplicationPause(paused);
  if (m_Mixer) m_Mixer->SetMuted(paused);
}

void WindowEvents::Handle(const SDL_Event& e) {
  auto& input = m_Scene.input();
  switch (e.type) {
    case SDL_QUIT:
      Pause(true);
      m_Quit = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND: Pause(true); break;
    case SDL_APP_DIDENTERFOREGROUND: Pause(false); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        Pause(true);
      } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
        Pause(false);
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && (m_Pointer || m_Finger != -1)) {
        input.PointerCancel();  // the release will never come
        m_Pointer = false;
        m_Finger = -1;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Touches arrive as finger events too; their mouse copies are left out.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || m_Pointer) break;
      input.PointerDown(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      m_Pointer = true;
      break;
    case SDL_MOUSEMOTION:
      // Motion without a held button is dropped, so hovering never reaches the input.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !m_Pointer) break;
      input.PointerMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !m_Pointer) break;
      input.PointerUp(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      m_Pointer = false;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The first finger down is the touch; others are ignored until it lifts.
      if (e.type == SDL_FINGERDOWN && m_Finger == -1 && !m_Pointer) m_Finger = e.tfinger.fingerId;
      // Drops second fingers, and a finger that went down while the mouse button was held.
      if (e.tfinger.fingerId != m_Finger) break;
      const engine::Vec2 p = ToScreen(e.tfinger.x * m_WindowW, e.tfinger.y * m_WindowH);
      if (e.type == SDL_FINGERDOWN) {
        input.PointerDown(p);
      } else if (e.type == SDL_FINGERMOTION) {
        input.PointerMove(p);
      } else {
        input.PointerUp(p);
        m_Finger = -1;
      }
      break;
    }
    // Typing reaches the focused text input (the nickname); Backspace repeats while held.
    case SDL_TEXTINPUT: input.TextInput(e.text.text); break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_BACKSPACE) input.KeyDown(engine::Key::Backspace);
      // This check must stay below Backspace and above the other keys: holding Enter, Escape or R
      // acts once per press.
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) input.KeyDown(engine::Key::Enter);
      else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.KeyDown(engine::Key::Back);
      else if (e.key.keysym.sym == SDLK_r) input.KeyDown(engine::Key::R);
      break;
    default:
      break;
  }
}

}  // namespace desktop

/*
 * Picks a controller once at start-up and passes each pulse's length on to it. Init must come
 * first, since until then the handle is null and Vibrate returns before the SDL call; the
 * destructor closes what Init opened.
 */
#include "desktop/RumbleVibration.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace desktop {

RumbleVibration::~RumbleVibration() {
  if (m_Controller) SDL_GameControllerClose(m_Controller);
}

void RumbleVibration::Init() {
  if (m_Initialised) return;
  m_Initialised = true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    for (int i = 0; i < SDL_NumJoysticks() && !m_Controller; ++i) {
      if (!SDL_IsGameController(i)) continue;
      SDL_GameController* c = SDL_GameControllerOpen(i);
      // A controller without rumble is closed at once and the search goes on, so at most one
      // handle stays open.
      if (c && SDL_GameControllerHasRumble(c)) m_Controller = c;
      else if (c) SDL_GameControllerClose(c);
    }
  }
  if (!m_Controller) engine::Log::Detail("Vibration: no controller that can rumble; pulses are not felt");
}

void RumbleVibration::Vibrate(int milliseconds) {
  if (milliseconds <= 0) return;
#ifdef __EMSCRIPTEN__
  // A phone's browser vibrates itself (where it can: desktop browsers and iOS have no vibrate).
  EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, milliseconds);
#endif
  if (!m_Controller) return;
  SDL_GameControllerRumble(m_Controller, 0x5000, 0xA000, static_cast<Uint32>(milliseconds));
}

}  // namespace desktop

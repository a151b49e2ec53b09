#pragma once
// The desktop's vibration: a pulse rumbles the first game controller that can rumble. Without
// one, start-up says so in one log line and pulses do nothing, as on a phone without a vibrator
// (a line per pulse would flood the terminal: every landing and merge vibrates).
#include <SDL.h>

#include "platform/Log.h"
#include "platform/Vibration.h"

namespace desktop {

class RumbleVibration : public engine::Vibration {
 public:
  ~RumbleVibration() override;
  void Init() override;
  void Vibrate(int milliseconds) override;
  bool hasController() const { return m_Controller != nullptr; }

 private:
  SDL_GameController* m_Controller = nullptr;
  bool m_Initialised = false;
};

}  // namespace desktop

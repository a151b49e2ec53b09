#pragma once
// The desktop's vibration: a pulse rumbles the first game controller that can rumble; without
// one it is a log line, as on a phone without a vibrator.
#include <SDL.h>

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
  engine::LogVibration m_Log;
};

}  // namespace desktop

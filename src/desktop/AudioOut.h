#pragma once
// Feeds the mixer to SDL's audio device from the main thread (queued audio: no callback
// thread, nothing shared, nothing locked). Without a device the voices still move on in time,
// so a game that waits for a sound to end behaves the same with or without sound.
#include <SDL.h>

#include <vector>

#include "desktop/Mixer.h"

namespace desktop {

class AudioOut {
 public:
  explicit AudioOut(Mixer& mixer, bool openDevice = true);
  ~AudioOut();
  AudioOut(const AudioOut&) = delete;
  AudioOut& operator=(const AudioOut&) = delete;

  bool open() const { return m_Device != 0; }
  // Once a frame: tops the device's queue up to about 60 ms ahead, or without a device mixes
  // `dt` seconds into nowhere.
  void Pump(float dt);

 private:
  Mixer& m_Mixer;
  SDL_AudioDeviceID m_Device = 0;
  std::vector<float> m_Buffer;
  double m_Owed = 0;  // frames of silent mixing not done yet
};

}  // namespace desktop

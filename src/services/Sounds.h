#pragma once
// What a screen asks of the sound service: an effect by its clip name, the music, and the
// settings' mute switches (called after the setting was flipped). SoundManager serves it; a test
// scene registers a recording stand-in instead.
#include <string>

struct Sounds {
  virtual ~Sounds() = default;
  virtual void SfxPlay(const std::string& name) = 0;
  virtual void BgmPlay() = 0;
  virtual void BgmPitch(float value) = 0;
  virtual void SfxOnOff() = 0;
  virtual void BgmOnOff() = 0;
};

#pragma once
// What a screen asks of the sound service: an effect by its clip name, the music, and the
// settings' mute switches (called after the setting was flipped). SoundManager serves it; a test
// scene registers a recording stand-in instead.
#include <string>

struct Sounds {
  virtual ~Sounds() = default;
  virtual void SfxPlay(const std::string& name) = 0;
  // The effect `step` notches of a scale higher (0 as it is): the merges of one turn climb.
  // Asked for under its own name, as SfxPlay.
  virtual void SfxPlayStep(const std::string& name, int step) { SfxPlay(name); }
  // Which music plays: the title's or the game's (sounds::kMusic, sounds::kGameMusic).
  virtual void BgmTheme(const std::string& clip) {}
  virtual void BgmPlay() = 0;
  virtual void BgmPitch(float value) = 0;
  virtual void SfxOnOff() = 0;
  virtual void BgmOnOff() = 0;
};

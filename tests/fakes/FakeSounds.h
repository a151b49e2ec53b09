#pragma once
// A Sounds for scenes built without the sound service: each effect lands in `effects` (or, with
// `prefix` set, in `calls` as prefix + name, in order with the other calls a test records), and
// each other call in `calls` under SoundManager's operation name.
#include <functional>
#include <string>
#include <vector>

#include "services/Sounds.h"

struct FakeSounds : Sounds {
  std::vector<std::string>* effects = nullptr;
  std::vector<std::string>* calls = nullptr;
  std::string prefix;
  std::function<void(const std::string&)> onEffect;  // runs first, at each effect

  void SfxPlay(const std::string& name) override {
    if (onEffect) onEffect(name);
    if (effects) effects->push_back(name);
    else if (calls) calls->push_back(prefix + name);
  }
  void BgmPlay() override {}
  void BgmPitch(float) override {}
  void SfxOnOff() override { Call("SoundManager.SfxOnOff"); }
  void BgmOnOff() override { Call("SoundManager.BgmOnOff"); }

 private:
  void Call(const std::string& name) {
    if (calls) calls->push_back(name);
  }
};

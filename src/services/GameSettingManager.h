#pragma once
// The four player settings (music, sound effects, vibration, push notices) and the vibration
// gate. Each setting is an integer preference: 1 on, anything else off, absent on.
#include "platform/SingleInstance.h"

namespace engine {
class Vibration;
}

class GameSettingManager : public engine::SingleInstance<GameSettingManager> {
 public:
  static constexpr const char* PPKEY_PUSH = "push";
  static constexpr const char* PPKEY_SFX = "sfx";
  static constexpr const char* PPKEY_BGM = "bgm";
  static constexpr const char* PPKEY_VIB = "vib";
  // Length of the pulse for a landing or a merge, and the pause after it.
  static constexpr int kVibrationMs = 10;

  bool push = true, sfx = true, bgm = true, vib = true;
  // Vibration allowed right now (false for a moment after each pulse).
  bool canVib = true;
  // The vibration plugin (set in the scene; none: no pulses).
  engine::Vibration* vibration = nullptr;

  ~GameSettingManager() override;
  void Awake() override;

  // Flip the setting and store it. The caller refreshes its switch and the sound's mute.
  void SaveBgm();
  void SaveSfx();
  void SaveVib();
  // Flip, store, then bring the backend's push tag in line.
  void SavePush();

  void LoadBgm();
  void LoadSfx();
  void LoadVib();
  void LoadPush();

  // canVib = false; `time` seconds later CanVib() sets it again.
  void Delay(float time);
  void CanVib();

  // The rule of the block code for a landing or a merge: with vibration on and allowed, pulse
  // for 10 ms and pause the gate for 0.01 s. True when it pulsed.
  bool Vibrate();

 private:
  // A missing key reads as on; any stored value but 1 as off.
  bool Load(const char* key);
  void Store(const char* key, bool on);
};

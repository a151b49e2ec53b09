#pragma once
// The vibration plugin: initialised once at start (by the ad manager), then asked for short
// pulses. Devices without a vibrator accept the calls and do nothing.
#include <string>
#include <vector>

namespace engine {

class Vibration {
 public:
  virtual ~Vibration() = default;
  virtual void Init() = 0;
  virtual void Vibrate(int milliseconds) = 0;
};

// The desktop's: writes a log line per pulse.
class LogVibration : public Vibration {
 public:
  void Init() override;
  void Vibrate(int milliseconds) override;
};

// For tests: remembers every call.
class FakeVibration : public Vibration {
 public:
  void Init() override { ++initCount; }
  void Vibrate(int milliseconds) override { pulses.push_back(milliseconds); }
  int initCount = 0;
  std::vector<int> pulses;
};

}  // namespace engine

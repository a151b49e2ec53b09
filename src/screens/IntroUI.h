#pragma once
// The cover over the title screen while the app logs in. Opened at start and by the login
// flows, closed at the end of the login.
#include "platform/Component.h"

class IntroUI : public engine::Component {
 public:
  static inline IntroUI* Instance = nullptr;

  ~IntroUI() override;
  void Awake() override;
  void OnDestroy() override;
  // Nothing may pop up over the title while the cover lies on it.
  void OnEnable() override;
};

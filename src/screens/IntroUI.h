#pragma once
// The cover over the title screen while the app logs in. Opened at start and by the login
// flows, closed at the end of the login.
#include "platform/SingleInstance.h"

class IntroUI : public engine::SingleInstance<IntroUI> {
 public:
  ~IntroUI() override;
  // Nothing may pop up over the title while the cover lies on it.
  void OnEnable() override;
};

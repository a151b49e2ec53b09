#pragma once
// The quit confirmation, opened by Back on the title screen.
#include "platform/Component.h"

class ExitUI : public engine::Component {
 public:
  static inline ExitUI* Instance = nullptr;

  ~ExitUI() override;
  void Awake() override;
  void OnDestroy() override;

  // Stay button (and Back): closes the confirmation and brings the title screen back, initialised.
  void Stay();
  // Quit button: ends the application.
  void Exit();
};

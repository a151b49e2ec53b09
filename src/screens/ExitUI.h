#pragma once
// The quit confirmation, opened by Back on the title screen.
#include "platform/SingleInstance.h"

class ExitUI : public engine::SingleInstance<ExitUI> {
 public:
  ~ExitUI() override;

  // Stay button (and Back): closes the confirmation and brings the title screen back, initialised.
  void Stay();
  // Quit button: ends the application.
  void Exit();
};

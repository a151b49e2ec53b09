#pragma once
// Ends the start-up. Until the title screen and the login exist, that means a NORMAL game at once.
#include "platform/Component.h"

namespace app {

class StartUp : public engine::Component {
 public:
  // Off for the simulator and the tests, which set up their own game.
  bool startGame = true;
  void Start() override;
};

}  // namespace app

#pragma once
// Ends the start-up. With no stored account there is no login (the backend manager is offline
// from the start): half a second after the start the
// intro cover closes, the music starts and the title screen is initialised, or, for a player who
// has not finished the tutorial, the title closes and the tutorial game starts.
#include "platform/Component.h"

namespace app {

class StartUp : public engine::Component {
 public:
  static constexpr float kOfflineDelay = 0.5f;
  // Off for tests that set up their own game: the title and intro stay as the stack opened them.
  bool startGame = true;
  void Start() override;

 private:
  void EndStartUp();
};

}  // namespace app

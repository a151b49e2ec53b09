#pragma once
// The start-up's login decision and its end. Once every manager has started, the backend manager
// decides the login (CheckLoginType); every login path ends in EndStartUp (through the backend's
// views): the intro cover closes, the music starts and the title screen is initialised, or, for
// a player who has not finished the tutorial, the title closes and the tutorial game starts.
// The ad SDK's start-up chain, which is to run the login decision later, is not part of the
// scene yet.
#include "platform/Component.h"

namespace app {

class StartUp : public engine::Component {
 public:
  // Off for tests that set up their own game: the title and intro stay as the stack opened them.
  bool startGame = true;
  void Start() override;
  // Also the end of a later login, through the backend's views.
  void EndStartUp();
};

}  // namespace app

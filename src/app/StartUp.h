#pragma once
// The start-up's login decision and its end. Once every manager has started, the backend manager
// decides the login (CheckLoginType); every login path ends in EndStartUp (through the backend's
// views): the intro cover closes, the music starts and the title screen is initialised, or, for
// a player who has not finished the tutorial, the title closes and the tutorial game starts.
// Before the login decision come the local-notification set-up and the push and analytics
// start-up (OutreachScene.h). The ad SDK's start-up chain, which is to run all three later, is
// not part of the scene yet.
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

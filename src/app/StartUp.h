#pragma once
// The start-up's login decision and its end. When the ad mediation service reports itself
// initialised, its start-up chain (OnlineStartUp.h) runs Login: the backend manager decides the
// login (CheckLoginType). Every login path ends in EndStartUp (through the backend's views): the
// intro cover closes, the music starts and the title screen is initialised, or, for a player who
// has not finished the tutorial, the title closes and the tutorial game starts.
#include <optional>

#include "platform/Component.h"

class BackendManager;
class GameDataManager;
class GameManager;
class SoundManager;
class UIManager;

namespace app {

// What the start-up's end works with, handed by the scene builder once these are built.
struct StartUpLinks {
  BackendManager& backend;  // decides the login
  UIManager& ui;
  GameManager& game;
  GameDataManager& data;  // whether the lesson is behind the player
  SoundManager& sound;
};

class StartUp : public engine::Component {
 public:
  // Off for tests that set up their own game: the title and intro stay as the stack opened them.
  bool startGame = true;
  void Wire(const StartUpLinks& links) { m_Links.emplace(links); }
  // The login decision; nothing when startGame is off.
  void Login();
  // Also the end of a later login, through the backend's views.
  void EndStartUp();

 private:
  std::optional<StartUpLinks> m_Links;
};

}  // namespace app

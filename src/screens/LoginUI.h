#pragma once
// The login choice, as a plain screen until the backend's sign-in is part of the game: it only
// closes again and gives the title screen back. The title's leaderboard and tournament buttons
// open it while the game is offline without an account.
#include "platform/SingleInstance.h"

namespace engine {
class GameObject;
}

class LoginUI : public engine::SingleInstance<LoginUI> {
 public:
  // Set in the scene: the cover shown while a sign-in runs.
  engine::GameObject* loadingPanel = nullptr;

  ~LoginUI() override;

  // Hides the loading panel.
  void Init();
  // Closes the login screen and shows the title screen, free for pop-ups again (no Init).
  void Exit();
};

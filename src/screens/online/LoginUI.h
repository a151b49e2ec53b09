#pragma once
// The login choice ("LoginUI"): sign in with the platform's game services or play as a guest.
// The title's leaderboard and tournament buttons open it while the game is offline without an
// account. Each choice puts the loading panel in the buttons' place while the login runs (and
// hides the close button, so nothing on it looks live and does nothing); the
// backend manager's outcome reaches it through the app's views: a failure hides the panel and
// the screen stays, a success closes it and brings the title back under the intro cover.
#include "platform/SingleInstance.h"
#include "screens/ScreenInit.h"

namespace engine {
class GameObject;
}

class LoginUI : public engine::SingleInstance<LoginUI>, public ScreenInit {
 public:
  // Set in the scene: the cover shown while a sign-in runs.
  engine::GameObject* loadingPanel = nullptr;
  // Optional: hidden while the loading panel shows.
  engine::GameObject* closeBtn = nullptr;

  ~LoginUI() override;

  // Hides the loading panel.
  void Init() override;
  // The game-services button: the loading panel, then the platform sign-in.
  void GameServices();
  // The guest button: the loading panel, then the guest login.
  void Guest();
  // Closes the login screen and shows the title screen, free for pop-ups again (no Init).
  void Exit();
  // Shows the loading panel (a sign-in starts).
  void ShowLoading();
  // Hides the loading panel (a login failed).
  void HideLoading();
  bool Loading() const;
};

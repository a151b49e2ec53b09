#include "app/StartUp.h"

#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "online/BackendManager.h"
#include "screens/ScreenLinks.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

namespace app {

// No account was ever logged in here, so no login is made: the start-up runs offline.
void StartUp::Start() {
  if (!startGame) return;
  if (BackendManager* backend = BackendManager::Instance) {
    backend->endLogin = false;
    backend->loginState = LoginStates::OffLine;
  }
  Invoke("EndStartUp", kOfflineDelay, [this] { EndStartUp(); });
}

void StartUp::EndStartUp() {
  if (BackendManager* backend = BackendManager::Instance) backend->endLogin = true;
  UIManager* ui = UIManager::Instance;
  if (ui) UIExtension::DeactivateUI(ui->introUI);
  // The music starts with the first screen the player can use, not under the cover.
  BoardServices::Of(scene()).PlayMusic();
  GameManager* gm = GameManager::Instance;
  // A game started by hand before the start-up ended (a test) keeps the screen.
  if (gm && gm->State() != GameState::NONE) return;
  if (gm && !BoardServices::Of(scene()).TutorialDone()) {
    if (ui) UIExtension::DeactivateUI(ui->titleUI);
    gm->m_Mode = GameMode::NORMAL;
    gm->GameStart();
    return;
  }
  ScreenLinks::Run(ScreenLinks::Of(scene()).titleUIInit);
}

}  // namespace app

#include "app/StartUp.h"

#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "online/BackendManager.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

namespace app {

void StartUp::Login() {
  if (!startGame) return;
  scene().Get<BackendManager>().CheckLoginType();
}

void StartUp::EndStartUp() {
  if (!startGame) return;
  UIManager* ui = UIManager::Instance;
  if (ui) UIExtension::DeactivateUI(ui->introUI);
  // The music starts with the first screen the player can use, not under the cover.
  BoardServices::Of(scene()).PlayMusic();
  GameManager* gm = GameManager::Instance;
  // A game started by hand before the start-up ended (a test), or one in play when a later
  // login ends, keeps the screen.
  if (gm && gm->State() != GameState::NONE) return;
  if (gm && !BoardServices::Of(scene()).TutorialDone()) {
    if (ui) UIExtension::DeactivateUI(ui->titleUI);
    gm->SetMode(GameMode::NORMAL);
    gm->GameStart();
    return;
  }
  scene().Get<UIManager>().InitOpened(ScreenId::Title);
}

}  // namespace app

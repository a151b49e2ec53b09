#include "app/StartUp.h"

#include "board/GameManager.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/SoundManager.h"

namespace app {

void StartUp::Login() {
  if (!startGame) return;
  m_Links.value().backend.CheckLoginType();
}

void StartUp::EndStartUp() {
  if (!startGame) return;
  const StartUpLinks& links = m_Links.value();
  UIExtension::DeactivateUI(links.ui.introUI);
  // The music starts with the first screen the player can use, not under the cover.
  links.sound.BgmPlay();
  // A game started by hand before the start-up ended (a test), or one in play when a later
  // login ends, keeps the screen.
  if (links.game.State() != GameState::NONE) return;
  if (!links.data.tutorial) {
    UIExtension::DeactivateUI(links.ui.titleUI);
    links.game.m_Mode = GameMode::NORMAL;
    links.game.GameStart();
    return;
  }
  links.ui.InitOpened(ScreenId::Title);
}

}  // namespace app

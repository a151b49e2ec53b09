/*
 * Turns sound and HUD links into callbacks that test the service's Instance on every call, so a
 * link may be bound early and is a silent no-op while its target is absent.
 */
#include "screens/GameScreenLinks.h"

#include <string>

#include "screens/GameUI.h"
#include "screens/ScreenLinks.h"
#include "services/SoundManager.h"

namespace {

// `operation` of the live HUD, when there is one.
ScreenLinks::Action OnHud(void (GameUI::*operation)()) {
  // Only the member pointer is captured, not a GameUI, so the link reaches whichever HUD is live
  // when it is called.
  return [operation] {
    if (GameUI::Instance) (GameUI::Instance->*operation)();
  };
}

}  // namespace

void BindGameScreenLinks(ScreenLinks& links) {
  links.sfxPlay = [](const std::string& name) {
    if (SoundManager::Instance) SoundManager::Instance->SfxPlay(name);
  };
  links.bgmPlay = [] {
    if (SoundManager::Instance) SoundManager::Instance->BgmPlay();
  };
  links.bgmPitch = [](float pitch) {
    if (SoundManager::Instance) SoundManager::Instance->BgmPitch(pitch);
  };
  links.sfxOnOff = [] {
    if (SoundManager::Instance) SoundManager::Instance->SfxOnOff();
  };
  links.bgmOnOff = [] {
    if (SoundManager::Instance) SoundManager::Instance->BgmOnOff();
  };
  links.gameUICoinItemReset = OnHud(&GameUI::CoinItemReset);
  links.gameUICoinTxtUpdate = OnHud(&GameUI::CoinTxtUpdate);
  links.gameUINextBlockAnim = OnHud(&GameUI::NextBlockAnim);
  links.gameUINextBlockAnim2 = OnHud(&GameUI::NextBlockAnim2);
  links.gameUICountDownAnimStart = OnHud(&GameUI::CountDownAnimStart);
}

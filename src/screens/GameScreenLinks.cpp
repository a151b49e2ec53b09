#include "screens/GameScreenLinks.h"

#include <string>

#include "screens/ScreenLinks.h"

#if __has_include("services/SoundManager.h")
#include "services/SoundManager.h"
#define VORREL_HAS_SOUND 1
#endif
#if __has_include("screens/GameUI.h")
#include "screens/GameUI.h"
#define VORREL_HAS_HUD 1
#endif

namespace {

// The HUD may still be a stand-in without some of its operations; those links stay unbound,
// and the coin label falls back to the full coin and item refresh.
template <class Hud>
void BindHud(ScreenLinks& links) {
  if constexpr (requires(Hud& h) { h.CoinItemReset(); })
    links.gameUICoinItemReset = [] {
      if (Hud::Instance) Hud::Instance->CoinItemReset();
    };
  if constexpr (requires(Hud& h) { h.CoinTxtUpdate(); })
    links.gameUICoinTxtUpdate = [] {
      if (Hud::Instance) Hud::Instance->CoinTxtUpdate();
    };
  else
    links.gameUICoinTxtUpdate = links.gameUICoinItemReset;
  if constexpr (requires(Hud& h) { h.NextBlockAnim(); })
    links.gameUINextBlockAnim = [] {
      if (Hud::Instance) Hud::Instance->NextBlockAnim();
    };
  if constexpr (requires(Hud& h) { h.NextBlockAnim2(); })
    links.gameUINextBlockAnim2 = [] {
      if (Hud::Instance) Hud::Instance->NextBlockAnim2();
    };
  if constexpr (requires(Hud& h) { h.CountDownAnimStart(); })
    links.gameUICountDownAnimStart = [] {
      if (Hud::Instance) Hud::Instance->CountDownAnimStart();
    };
}

}  // namespace

void BindGameScreenLinks(ScreenLinks& links) {
#ifdef VORREL_HAS_SOUND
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
#endif
#ifdef VORREL_HAS_HUD
  BindHud<GameUI>(links);
#endif
  (void)links;
}

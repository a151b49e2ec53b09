#include "screens/MenuBindings.h"

#include <string>

#include "outreach/AppLinks.h"
#include "outreach/Share.h"
#include "platform/GameObject.h"
#include "platform/OpenLink.h"
#include "screens/CoinShopUI.h"
#include "screens/GameUI.h"
#include "screens/ItemShopUI.h"
#include "screens/MenuLinks.h"
#include "screens/RecordUI.h"
#include "screens/ScreenLinks.h"
#include "screens/TitleUI.h"
#include "services/SoundManager.h"

namespace {

// `operation` of the owner's live instance, when there is one.
template <class Owner>
std::function<void()> On(void (Owner::*operation)()) {
  return [operation] {
    if (Owner::Instance) (Owner::Instance->*operation)();
  };
}

}  // namespace

void BindMenuScreenLinks(ScreenLinks& links) {
  links.titleUIInit = On(&TitleUI::Init);
  links.titleUIActivate = [](bool value) {
    if (TitleUI::Instance) TitleUI::Instance->SetTitleUIActivate(value);
  };
  links.itemShopUIInit2 = On(&ItemShopUI::Init2);
  links.shareText = On(&Share::ShareText);
  links.openRatingPage = [] { engine::OpenLink::Open(AppLinks::StoreRateLink()); };
}

void BindMenuLinks(MenuLinks& links) {
  links.sfxPlay = [](const std::string& name) {
    if (SoundManager::Instance) SoundManager::Instance->SfxPlay(name);
  };
  links.sfxOnOff = On(&SoundManager::SfxOnOff);
  links.bgmOnOff = On(&SoundManager::BgmOnOff);
  links.gameUICoinItemReset = On(&GameUI::CoinItemReset);
  // The HUD's full refresh of its coin and item labels writes the number changer's count too.
  links.gameUINumberTxtUpdate = On(&GameUI::CoinItemReset);
  links.coinShopUIInit = On(&CoinShopUI::Init);
  links.recordUIInit = On(&RecordUI::Init);
}

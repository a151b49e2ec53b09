/*
 * Shows the coin total and a free offer, and pays the offer out once its ad has earned it. Exit
 * hides the shop first and then looks at the stack, so that the screen uncovered by the close is
 * the one that writes its coin counts again.
 */
#include "screens/CoinShopUI.h"

#include <string>

#include "outreach/AdManager.h"
#include "platform/GameObject.h"
#include "screens/Hud.h"
#include "screens/ReviveUI.h"
#include "screens/ScreenParts.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/Sounds.h"

namespace {

constexpr engine::Vec2 kScrollStart{0, 37};

}  // namespace

CoinShopUI::~CoinShopUI() = default;

void CoinShopUI::Init() {
  if (scrollTrns) scrollTrns->SetLocalPosition(kScrollStart);
  ScreenParts::SetLabel(coinTxt, Links().Coins());
  ScreenParts::Show(coinFree, true);
  ScreenParts::Show(coinCollected, false);
}

void CoinShopUI::PurchaseFreeCoin() {
  // No coins move here: they are added by the callback alone.
  scene().Get<AdManager>().ShowRewardedAd([this] { FreeCoinEvent(); });
}

void CoinShopUI::FreeCoinEvent() {
  Links().Earn(kFreeCoin);
  ScreenParts::SetLabel(coinTxt, Links().Coins());
  ScreenParts::Show(coinFree, false);
  ScreenParts::Show(coinCollected, true);
}

void CoinShopUI::Exit() {
  scene().Get<Sounds>().SfxPlay("Button Exit");
  UIExtension::DeactivateUI(gameObject());
  UIManager& ui = Links().ui;
  const std::string top = ui.Peek();
  if (top == UIManager::kTitleUI) {
    ui.InitOpened(ScreenId::Title);
  } else if (top == UIManager::kGameUI) {
    scene().Get<Hud>().CoinItemReset();
    // The HUD's coin button paused the game, so play comes back through the tap-to-continue
    // overlay.
    ui.Open(ScreenId::Continue);
  } else if (top == UIManager::kItemShopUI && m_Under.itemShop) {
    m_Under.itemShop->ShowCoins();
  } else if (top == UIManager::kReviveUI) {
    scene().Get<ReviveUI>().CoinReset();
  } else if (top == UIManager::kBoostUI) {
    scene().Get<Hud>().CoinItemReset();
  } else if (top == UIManager::kTournamentUI && m_Under.lobby) {
    m_Under.lobby->ShowCoins();
  }
}

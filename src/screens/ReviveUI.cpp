/*
 * Offers a lost game another chance and routes the player's answer. Init sets the price from the
 * revives already used; paying coins and finishing the ad both end in ReviveEvent, which hands
 * play back to the controller, while Exit gives the game up and moves on to the result. Init has
 * to run at each opening, because reviveCoin is both the price shown and the amount CoinRevive
 * spends.
 */
#include "screens/ReviveUI.h"

#include "outreach/AdManager.h"
#include "platform/GameObject.h"
#include "screens/CoinShopUI.h"
#include "screens/GameControl.h"
#include "screens/ResultUI.h"
#include "screens/ScreenParts.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/Sounds.h"

namespace {

struct RevivePrice {
  int coins;
  bool adOffered;
};
constexpr RevivePrice kPrices[] = {{100, true}, {200, true}, {500, false}, {1000, false}};

}  // namespace

ReviveUI::~ReviveUI() = default;

void ReviveUI::Init() {
  GameControl& game = scene().Get<GameControl>();
  ScreenParts::SetLabel(coinTxt, Links().Coins());
  ScreenParts::SetLabel(currentScoreTxt, game.Score());
  ScreenParts::SetLabel(bestScoreTxt, Links().BestScore());
  const int used = game.ReviveCount();
  if (used >= 0 && used < static_cast<int>(std::size(kPrices))) {
    reviveCoin = kPrices[used].coins;
    ScreenParts::Show(adBtn, kPrices[used].adOffered);
  }
  ScreenParts::SetLabel(reviveCoinTxt, reviveCoin);
}

void ReviveUI::CoinRevive() {
  // A balance equal to the price is enough: at a price of 200, 200 coins revive and 199 open the
  // shop with nothing spent. The purchase is not resumed afterwards, so the player presses again.
  if (Links().Coins() < reviveCoin) {
    Coin();
    return;
  }
  Links().Spend(reviveCoin);
  ReviveEvent();
}

void ReviveUI::AdRevive() {
  scene().Get<AdManager>().ShowRewardedAd([this] { ReviveEvent(); });
}

void ReviveUI::ReviveEvent() {
  scene().Get<Sounds>().BgmPlay();  // the lost game silenced the music
  scene().Get<Sounds>().SfxPlay("Revive");
  UIExtension::DeactivateUI(gameObject());
  scene().Get<GameControl>().ReviveGame();
}

void ReviveUI::Coin() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  Links().ui.Open(ScreenId::CoinShop);
  scene().Get<CoinShopUI>().Init();
}

void ReviveUI::CoinReset() { ScreenParts::SetLabel(coinTxt, Links().Coins()); }

void ReviveUI::Exit() {
  scene().Get<Sounds>().SfxPlay("Button Exit");
  scene().Get<GameControl>().GiveUp();
  Links().ui.Close(ScreenId::Game);
  UIExtension::DeactivateUI(gameObject());
  Links().ui.Open(ScreenId::Result);
  scene().Get<ResultUI>().Init();
}

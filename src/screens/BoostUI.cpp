/*
 * Offers the next-block preview for coins or an ad, then starts the game. Both ways set the same
 * flag on GameControl and end in RemoveCoinAd; Play reads the flag to choose the opening
 * animation. Init brings back the offers that RemoveCoinAd hid, so it has to run before each new
 * offer.
 */
#include "screens/BoostUI.h"

#include "data/GameDataManager.h"
#include "outreach/AdManager.h"
#include "platform/GameObject.h"
#include "screens/CoinShopUI.h"
#include "screens/GameControl.h"
#include "screens/Hud.h"
#include "screens/ScreenParts.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/Sounds.h"

BoostUI::~BoostUI() = default;

void BoostUI::Init() {
  ScreenParts::Show(panel, true);
  ScreenParts::Show(coin, true);
  ScreenParts::Show(ad, true);
  ScreenParts::Show(check, false);
}

void BoostUI::Coin() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  // Exactly 100 coins are enough; with 99 the shop opens and nothing is spent.
  if (Links().Coins() < kPreviewPrice) {
    CoinShop();
    return;
  }
  scene().Get<GameControl>().SetNextBlock(true);
  Links().Spend(kPreviewPrice);
  scene().Get<Hud>().CoinTxtUpdate();
  RemoveCoinAd();
}

void BoostUI::CoinShop() {
  Links().ui.Open(ScreenId::CoinShop);
  scene().Get<CoinShopUI>().Init();
}

void BoostUI::Ad() {
  // The preview is granted in the callback, not by the tap itself.
  scene().Get<AdManager>().ShowRewardedAd([this] { AdEvent(); });
}

void BoostUI::AdEvent() {
  scene().Get<GameControl>().SetNextBlock(true);
  RemoveCoinAd();
}

void BoostUI::RemoveCoinAd() {
  ScreenParts::Show(coin, false);
  ScreenParts::Show(ad, false);
  ScreenParts::Show(check, true);
  ScreenParts::PopIn(Links().sequences, checkRectTran, checkSize, 1.7f, 0.8f);
}

void BoostUI::Play() {
  GameControl& game = scene().Get<GameControl>();
  const bool tournament = game.Mode() == GameMode::TOURNAMENT;
  ScreenParts::Show(panel, false);
  // A tournament round waits in PAUSE for the HUD's countdown.
  if (tournament)
    game.HoldForCountdown();
  else
    game.Play();
  scene().Get<Sounds>().SfxPlay("Button Play");
  UIExtension::DeactivateUI(gameObject());
  ++Links().data.recordData.play;
  Links().data.SaveRecordData();
  // With a preview, a tournament round begins with NextBlockAnim2 instead of starting the
  // countdown directly here.
  const bool preview = game.NextBlock();
  if (!preview) {
    if (tournament)
      scene().Get<Hud>().CountDownAnimStart();
    else
      game.ShowTouchHint();
  } else {
    Hud& hud = scene().Get<Hud>();
    if (tournament)
      hud.NextBlockAnim2();
    else
      hud.NextBlockAnim();
  }
}

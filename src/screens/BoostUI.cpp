#include "screens/BoostUI.h"

#include "data/GameDataManager.h"
#include "outreach/AdManager.h"
#include "platform/GameObject.h"
#include "screens/CoinShopUI.h"
#include "screens/GameControl.h"
#include "screens/ScreenLinks.h"
#include "screens/ScreenParts.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

BoostUI::~BoostUI() {
  if (Instance == this) Instance = nullptr;
}

void BoostUI::Awake() { Instance = this; }

void BoostUI::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void BoostUI::Init() {
  ScreenParts::Show(panel, true);
  ScreenParts::Show(coin, true);
  ScreenParts::Show(ad, true);
  ScreenParts::Show(check, false);
}

void BoostUI::Coin() {
  ScreenLinks::Current().Sfx("Button Click");
  if (ScreenParts::CoinTotal() < kPreviewPrice) {
    CoinShop();
    return;
  }
  if (GameControl::Instance) GameControl::Instance->SetNextBlock(true);
  ScreenParts::AddCoin(-kPreviewPrice);
  ScreenLinks::Run(ScreenLinks::Current().gameUICoinTxtUpdate);
  RemoveCoinAd();
}

void BoostUI::CoinShop() {
  if (UIManager* ui = ScreenParts::Ui()) ui->Open(ScreenId::CoinShop);
  if (CoinShopUI::Instance) CoinShopUI::Instance->Init();
}

void BoostUI::Ad() {
  if (AdManager::Instance) AdManager::Instance->ShowRewardedAd([this] { AdEvent(); });
}

void BoostUI::AdEvent() {
  if (GameControl::Instance) GameControl::Instance->SetNextBlock(true);
  RemoveCoinAd();
}

void BoostUI::RemoveCoinAd() {
  ScreenParts::Show(coin, false);
  ScreenParts::Show(ad, false);
  ScreenParts::Show(check, true);
  ScreenParts::PopIn(checkRectTran, checkSize, 1.7f, 0.8f);
}

void BoostUI::Play() {
  GameControl* game = GameControl::Instance;
  const bool tournament = game && game->Mode() == GameMode::TOURNAMENT;
  ScreenParts::Show(panel, false);
  // A tournament round waits in PAUSE for the HUD's countdown.
  if (game) game->SetState(tournament ? GameState::PAUSE : GameState::FIRSTSHOOT);
  const ScreenLinks& links = ScreenLinks::Current();
  links.Sfx("Button Play");
  UIExtension::DeactivateUI(gameObject());
  if (GameDataManager* data = GameDataManager::Instance) {
    ++data->recordData.play;
    data->SaveRecordData();
  }
  const bool preview = game && game->NextBlock();
  if (!preview) {
    if (tournament)
      ScreenLinks::Run(links.gameUICountDownAnimStart);
    else if (game)
      game->ShowTouchHint();
  } else {
    ScreenLinks::Run(tournament ? links.gameUINextBlockAnim2 : links.gameUINextBlockAnim);
  }
}

#include "screens/ReviveUI.h"

#include "outreach/AdManager.h"
#include "platform/GameObject.h"
#include "screens/CoinShopUI.h"
#include "screens/GameControl.h"
#include "screens/ResultUI.h"
#include "screens/ScreenLinks.h"
#include "screens/ScreenParts.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"

namespace {

struct RevivePrice {
  int coins;
  bool adOffered;
};
constexpr RevivePrice kPrices[] = {{100, true}, {200, true}, {500, false}, {1000, false}};

}  // namespace

ReviveUI::~ReviveUI() {
  if (Instance == this) Instance = nullptr;
}

void ReviveUI::Awake() { Instance = this; }

void ReviveUI::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ReviveUI::Init() {
  GameControl* game = GameControl::Instance;
  ScreenParts::SetLabel(coinTxt, ScreenParts::CoinTotal());
  ScreenParts::SetLabel(currentScoreTxt, game ? game->Score() : 0);
  ScreenParts::SetLabel(bestScoreTxt, ScreenParts::StoredBestScore());
  const int used = game ? game->ReviveCount() : 0;
  if (used >= 0 && used < static_cast<int>(std::size(kPrices))) {
    reviveCoin = kPrices[used].coins;
    ScreenParts::Show(adBtn, kPrices[used].adOffered);
  }
  ScreenParts::SetLabel(reviveCoinTxt, reviveCoin);
}

void ReviveUI::CoinRevive() {
  if (ScreenParts::CoinTotal() < reviveCoin) {
    Coin();
    return;
  }
  ScreenParts::AddCoin(-reviveCoin);
  ReviveEvent();
}

void ReviveUI::AdRevive() {
  if (AdManager::Instance) AdManager::Instance->ShowRewardedAd([this] { ReviveEvent(); });
}

void ReviveUI::ReviveEvent() {
  const ScreenLinks& links = ScreenLinks::Current();
  ScreenLinks::Run(links.bgmPlay);  // the lost game silenced the music
  links.Sfx("Revive");
  UIExtension::DeactivateUI(gameObject());
  if (GameControl::Instance) GameControl::Instance->ReviveGame();
}

void ReviveUI::Coin() {
  ScreenLinks::Current().Sfx("Button Click");
  if (UIManager* ui = ScreenParts::Ui()) ui->Open(ScreenId::CoinShop);
  if (CoinShopUI::Instance) CoinShopUI::Instance->Init();
}

void ReviveUI::CoinReset() { ScreenParts::SetLabel(coinTxt, ScreenParts::CoinTotal()); }

void ReviveUI::Exit() {
  ScreenLinks::Current().Sfx("Button Exit");
  if (GameControl::Instance) GameControl::Instance->SetState(GameState::GAMEOVER);
  if (UIManager* ui = ScreenParts::Ui()) {
    ui->Close(ScreenId::Game);
    UIExtension::DeactivateUI(gameObject());
    ui->Open(ScreenId::Result);
  } else {
    UIExtension::DeactivateUI(gameObject());
  }
  if (ResultUI::Instance) ResultUI::Instance->Init();
}

#include "screens/ResultUI.h"

#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "online/RankText.h"
#include "outreach/AdManager.h"
#include "outreach/Share.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "screens/GameControl.h"
#include "screens/RecordUI.h"
#include "screens/ScreenLinks.h"
#include "screens/ScreenParts.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/Sounds.h"
#include "services/TmpLocalization.h"

ResultUI::~ResultUI() = default;

void ResultUI::Init() {
  GameControl& game = scene().Get<GameControl>();
  const int score = game.Score();
  // A count-up of an earlier result must not overwrite this one's labels.
  if (m_CountTween) m_CountTween->Kill();

  ScreenParts::Show(rankObj, true);
  ScreenLinks::Run(ScreenLinks::Of(scene()).backendGetMyRank);
  if (scoreParent) scoreParent->SetAnchoredPosition({0, 0});

  RatingCounter(score);
  if (RatePromptDue()) {
    RayCastOff();
    if (UIManager* ui = ScreenParts::Ui()) ui->Open(ScreenId::Rate);
  } else {
    if (game.ShowAdAllowed() && AdManager::Instance) {
      AdManager::Instance->ShowInterstitial();
      game.ShowAdDelay();
    }
    RayCastOn();
  }

  ScreenParts::Show(adBtn, true);
  // The rank known before this game's own request answers.
  ScreenParts::SetLabel(rankTxt, GetRankText(scene().Get<BackendManager>().myRank));
  ScreenParts::SetLabel(coinTxt, ScreenParts::CoinTotal());
  ScreenParts::SetLabel(bestScoreTxt, ScreenParts::StoredBestScore());
  ScreenParts::SetLabel(scoreTxt, "0");  // the count-up writes from the next frame on
}

bool ResultUI::Online() const { return m_Links->backend.loginState != LoginStates::OffLine; }

void ResultUI::Update() {
  const bool online = Online();
  if (m_RankShown == static_cast<int>(online)) return;
  m_RankShown = static_cast<int>(online);
  if (rankBtn) {
    rankBtn->interactable = online;
    if (auto* picture = rankBtn->gameObject()->GetComponent<engine::Image>()) picture->color.a = online ? 1.0f : 0.35f;
  }
  if (rankCaption) {
    rankCaption->key = online ? "ranking" : "rankingOffline";
    rankCaption->Localize();
  }
}

void ResultUI::RatingCounter(int score) const {
  GameDataManager* data = GameDataManager::Instance;
  GameControl& game = scene().Get<GameControl>();
  if (!data || data->rate) return;
  if (score >= kRateScore && score > game.BestScoreInit() && data->rateCount <= kRateCountMax)
    data->SaveRateCount();
}

bool ResultUI::RatePromptDue() const {
  const GameDataManager* data = GameDataManager::Instance;
  return data && !data->rate && data->rateCount > 0 && data->rateCount % kRateEvery == 0;
}

void ResultUI::SetRaycast(bool on) {
  for (engine::Graphic* g : {adIcon, adChoiceIcon, adHeadLine, adBody, buttonTxt})
    if (g) g->raycastTarget = on;
}

void ResultUI::RayCastOff() { SetRaycast(false); }

void ResultUI::RayCastOn() {
  SetRaycast(true);
  scene().Get<Sounds>().SfxPlay("Score Count");
  GameControl& game = scene().Get<GameControl>();
  const int score = game.Score();
  if (m_CountTween) m_CountTween->Kill();
  m_CountValue = 0;
  m_CountTween = engine::To(
      [this] { return m_CountValue; },
      [this](int v) {
        m_CountValue = v;
        ScreenParts::SetLabel(scoreTxt, v);
      },
      score, kCountUpSeconds);
  m_CountTween->SetLink(gameObject());
  game.ClearGame();
}

void ResultUI::Adbtn() {
  scene().Get<AdManager>().ShowRewardedAd([this] { AdEvent(); });
}

void ResultUI::AdEvent() {
  ScreenParts::AddCoin(kAdCoin);
  ScreenParts::SetLabel(coinTxt, ScreenParts::CoinTotal());
  ScreenParts::Show(adBtn, false);
}

void ResultUI::ShareBtn() { scene().Get<Share>().ShareText(); }

void ResultUI::Record() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  if (UIManager* ui = ScreenParts::Ui()) ui->Open(ScreenId::Record);
  scene().Get<RecordUI>().Init();
}

void ResultUI::Rank() {
  if (!Online()) return;
  scene().Get<Sounds>().SfxPlay("Button Click");
  if (UIManager* ui = ScreenParts::Ui()) {
    ui->Open(ScreenId::Rank);
    ui->InitOpened(ScreenId::Rank);
  }
}

void ResultUI::Replay() {
  scene().Get<Sounds>().SfxPlay("Button Play");
  scene().Get<Sounds>().BgmPlay();
  UIExtension::DeactivateUI(gameObject());
  scene().Get<GameControl>().GameStart();
}

void ResultUI::Exit() {
  scene().Get<Sounds>().BgmPlay();
  scene().Get<Sounds>().SfxPlay("Button Exit");
  UIExtension::DeactivateUI(gameObject());
  if (UIManager* ui = ScreenParts::Ui()) {
    ui->Open(ScreenId::Title);
    ui->InitOpened(ScreenId::Title);
  }
}

/*
 * Presents a finished game: it shows the score, rank and coins, and decides between asking for a
 * rating and showing an interstitial ad. Without a rating prompt, Init goes straight on to
 * RayCastOn, which starts the score count-up and clears the game; with one, both wait until
 * RayCastOn is called. Update keeps the rank button in step with the login state. The remaining
 * methods serve the rewarded ad and the ways to other screens or a new game.
 */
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
  Links().backend.GetMyRank();  // the reply updates the rank later
  if (scoreParent) scoreParent->SetAnchoredPosition({0, 0});

  // Must come before the prompt test, because this game may be the one that brings the count to a
  // multiple of kRateEvery.
  RatingCounter(score);
  if (RatePromptDue()) {
    // The score label stays at 0 and the game uncleared behind the rating screen, and no
    // interstitial is shown.
    RayCastOff();
    Links().ui.Open(ScreenId::Rate);
  } else {
    if (game.ShowAdAllowed()) {
      scene().Get<AdManager>().ShowInterstitial();
      game.ShowAdDelay();
    }
    RayCastOn();
  }

  ScreenParts::Show(adBtn, true);
  // The rank known before this game's own request answers.
  ScreenParts::SetLabel(rankTxt, GetRankText(Links().backend.myRank));
  ScreenParts::SetLabel(coinTxt, Links().Coins());
  ScreenParts::SetLabel(bestScoreTxt, Links().BestScore());
  ScreenParts::SetLabel(scoreTxt, "0");  // the count-up writes from the next frame on
}

bool ResultUI::Online() const { return Links().backend.loginState != LoginStates::OffLine; }

void ResultUI::Update() {
  const bool online = Online();
  // Runs every frame, so the button and caption are touched only when the online state differs
  // from the one last shown.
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
  GameDataManager& data = Links().data;
  GameControl& game = scene().Get<GameControl>();
  if (data.rate) return;
  // The score must beat BestScoreInit; merely equalling it does not count. A count equal to
  // kRateCountMax still passes.
  if (score >= kRateScore && score > game.BestScoreInit() && data.rateCount <= kRateCountMax)
    data.SaveRateCount();
}

bool ResultUI::RatePromptDue() const {
  const GameDataManager& data = Links().data;
  // Zero is excluded explicitly since it divides evenly by anything. Asking does not change the
  // count here, so the prompt stays due until the count or `rate` changes.
  return !data.rate && data.rateCount > 0 && data.rateCount % kRateEvery == 0;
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
  // Read before ClearGame below; the tween keeps this value as its target.
  const int score = game.Score();
  // Two count-ups at once would both write m_CountValue and the label.
  if (m_CountTween) m_CountTween->Kill();
  m_CountValue = 0;
  m_CountTween = engine::To(
      [this] { return m_CountValue; },
      [this](int v) {
        m_CountValue = v;
        ScreenParts::SetLabel(scoreTxt, v);
      },
      score, kCountUpSeconds);
  // The callbacks use this object's members, so the tween is tied to its game object.
  m_CountTween->SetLink(gameObject());
  game.ClearGame();
}

void ResultUI::Adbtn() {
  scene().Get<AdManager>().ShowRewardedAd([this] { AdEvent(); });
}

void ResultUI::AdEvent() {
  // The coins are added first, so the label shows the new total; hiding the button then withdraws
  // the offer until the next Init.
  Links().Earn(kAdCoin);
  ScreenParts::SetLabel(coinTxt, Links().Coins());
  ScreenParts::Show(adBtn, false);
}

void ResultUI::ShareBtn() { scene().Get<Share>().ShareText(); }

void ResultUI::Record() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  Links().ui.Open(ScreenId::Record);
  scene().Get<RecordUI>().Init();
}

void ResultUI::Rank() {
  // The button is only refreshed in Update, so the connection may have dropped since it was last
  // enabled.
  if (!Online()) return;
  scene().Get<Sounds>().SfxPlay("Button Click");
  Links().ui.Open(ScreenId::Rank);
  Links().ui.InitOpened(ScreenId::Rank);
}

void ResultUI::Replay() {
  scene().Get<Sounds>().SfxPlay("Button Play");
  scene().Get<Sounds>().BgmPlay();
  UIExtension::DeactivateUI(gameObject());
  // The result screen is already closed when the new game starts; the mode is left as it was.
  scene().Get<GameControl>().GameStart();
}

void ResultUI::Exit() {
  scene().Get<Sounds>().BgmPlay();
  scene().Get<Sounds>().SfxPlay("Button Exit");
  UIExtension::DeactivateUI(gameObject());
  Links().ui.Open(ScreenId::Title);
  Links().ui.InitOpened(ScreenId::Title);
}

/*
 * Runs the daily bonus screen, from reading the stored day to granting a reward per watched ad.
 * Init loads the count and sets the bar, ticks and countdown; Update keeps the countdown going and
 * calls Init again on a date change. AdBtn leads to AdEvent through the ad's callback, and AdEvent
 * raises `count`, stores it and grants the reward of that number. NextBtn then uses the same
 * `count` to choose between offering another ad and showing the countdown. Wire must come before
 * Init.
 */
#include "screens/rewards/DailyUI.h"

#include <cstdio>

#include "data/DailyCount.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "outreach/AdManager.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/store/PreferenceStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "screens/ScreenParts.h"
#include "screens/UIManager.h"
#include "services/Sounds.h"
#include "services/TmpLocalization.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr float kRewardPopSeconds = 0.6f;
constexpr float kRewardPopScale = 1.2f;

// The bar's fill and the reward picture's size once that reward is taken.
struct RewardRow {
  float fill;
  engine::Vec2 size;
};
// By the count after the grant (1 to 3).
constexpr RewardRow kRewards[] = {{0.33f, {141, 126}}, {0.66f, {141, 126}}, {1.0f, {156, 142}}};

// Rounds down where plain division rounds toward zero, so times before 1970 get their own days: -1
// / 86400 gives -1 here, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// Pads to at least two digits: 7 gives "07" and 123 stays "123". The buffer has room for the
// longest 64-bit number with its sign.
std::string TwoDigits(int64_t v) {
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(v));
  return text;
}

}  // namespace

DailyUI::~DailyUI() = default;

void DailyUI::Init() {
  GetTime();
  const int64_t local = scene().clock().LocalNow();
  m_InitDay = FloorDiv(local, kDay);
  // At local second 100000 the day is 1, tomorrow starts at 172800 and 72800 seconds are left.
  tomorrowTime = (m_InitDay + 1) * kDay;
  timeSpan = tomorrowTime - local;
  RefreshCounts();
  // SetStage indexes kRewards with the count, so a count outside 0 to 3 leaves the bar and buttons
  // as they are.
  if (count >= 0 && count <= DailyCount::kRewardsPerDay) SetStage(count);
}

void DailyUI::GetTime() {
  // Without a preference store the day and count keep their present values.
  if (!scene().hasPrefs()) return;
  const DailyCount daily = DailyCount::Refresh(scene().prefs(), scene().clock());
  day = daily.day;
  count = daily.count;
}

void DailyUI::RefreshCounts() {
  const GameData& counts = m_Links.value().data.gameData;
  ScreenParts::SetLabel(hammerTxt, counts.hammer.ToString());
  ScreenParts::SetLabel(numberTxt, counts.changer.ToString());
  ScreenParts::SetLabel(coinTxt, counts.coin.ToString());
}

// 0 to 2 rewards taken: the bar at that step and the ad button; all three: the countdown.
void DailyUI::SetStage(int stage) {
  // The table starts at one reward taken, so stage 2 reads row 1 (0.66) and stage 0 needs its own
  // case.
  if (slider) slider->fillAmount = stage == 0 ? 0 : kRewards[stage - 1].fill;
  ShowTaken(stage);
  const bool done = stage >= DailyCount::kRewardsPerDay;
  ScreenParts::Show(adBtn, !done);
  ScreenParts::Show(timer, done);
}

void DailyUI::ShowTaken(int taken) {
  for (int i = 0; i < static_cast<int>(stepDone.size()); ++i) ScreenParts::Show(stepDone[i], i < taken);
}

void DailyUI::Update() {
  const int64_t local = scene().clock().LocalNow();
  // Any change of the local date (midnight, or the clock moved) begins the day again.
  if (FloorDiv(local, kDay) != m_InitDay) Init();
  // Computed after the date check, because Init may just have moved tomorrowTime. With 3725
  // seconds left the labels read 01, 02 and 05.
  timeSpan = tomorrowTime - local;
  ScreenParts::SetLabel(hour, TwoDigits(timeSpan / 3600));
  ScreenParts::SetLabel(minute, TwoDigits(timeSpan / 60 % 60));
  ScreenParts::SetLabel(second, TwoDigits(timeSpan % 60));
}

std::string DailyUI::CountdownText() const {
  return TwoDigits(timeSpan / 3600) + ":" + TwoDigits(timeSpan / 60 % 60) + ":" + TwoDigits(timeSpan % 60);
}

const std::string& DailyUI::OfferKey() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  return countTmp ? countTmp->key : none;
}

void DailyUI::AdBtn() {
  // The press itself grants nothing; the reward waits for the callback.
  scene().Get<AdManager>().ShowRewardedAd([this] { AdEvent(); });
}

void DailyUI::AdEvent() {
  UIManager& ui = m_Links.value().ui;
  if (ui.Peek() == UIManager::kOneMoreUI) ui.Close(ScreenId::OneMore);
  scene().Get<Sounds>().SfxPlay("Reward");
  ui.Open(ScreenId::DailyGet);
  // From here `count` is the number of the reward being granted: 1 selects row 0 and the hammer.
  ++count;
  if (scene().hasPrefs()) scene().prefs().SetInt(PPKEY_DAILYCOUNT, count);
  if (count < 1 || count > DailyCount::kRewardsPerDay) return;
  const RewardRow& row = kRewards[count - 1];
  if (slider) slider->fillAmount = row.fill;
  ShowTaken(count);
  if (rewardImg) rewardImg->sprite = rewardSprites[count - 1];
  ScreenParts::SetLabel(rewardTxt, count == 3 ? std::to_string(kRewardCoins) : std::string("x1"));
  iconSize = row.size;
  BackendManager& backend = scene().Get<BackendManager>();
  if (count == 1) backend.AddHammerItem(1, true);
  if (count == 2) backend.AddChangeItem(1, true);
  if (count == 3) backend.AddCoin(kRewardCoins, true);
  RefreshCounts();
  if (rewardImgRectTran) {
    // A pop still running from the previous reward would fight over the size, so it is ended and
    // the picture starts from nothing. It grows to 1.2 times the row's size, 141 by 126 becoming
    // 169.2 by 151.2.
    scene().tweens().Kill(rewardImgRectTran);
    rewardImgRectTran->SetSizeDelta({0, 0});
    engine::DOSizeDelta(*rewardImgRectTran, iconSize * kRewardPopScale, kRewardPopSeconds)->SetEase(engine::Ease::OutBack);
  }
}

void DailyUI::NextBtn() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  if (rewardImgRectTran) scene().tweens().Kill(rewardImgRectTran);
  UIManager& ui = m_Links.value().ui;
  // After the third reward there is no further offer. AdEvent leaves the ad button and timer
  // alone, so they are swapped here.
  if (count > 2) {
    ScreenParts::Show(timer, true);
    ScreenParts::Show(adBtn, false);
    ui.Close(ScreenId::DailyGet);
    return;
  }
  ui.Close(ScreenId::DailyGet);
  // A new day began while the pop-up was up: the screen already shows it, nothing to offer.
  if (count < 1) return;
  ui.Open(ScreenId::OneMore);
  if (countTmp) {
    countTmp->key = count == 1 ? "daily2" : "daily1";
    // The label has to be localized again after its key changes.
    countTmp->Localize();
  }
}

void DailyUI::NoBtn() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  m_Links.value().ui.Close(ScreenId::OneMore);
}

void DailyUI::Exit() {
  scene().Get<Sounds>().SfxPlay("Button Exit");
  UIManager& ui = m_Links.value().ui;
  ui.Close(ScreenId::Daily);
  ui.Open(ScreenId::Title);
  ui.InitOpened(ScreenId::Title);
}

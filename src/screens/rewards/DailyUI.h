#pragma once
// The daily bonus ("DailyUI"): up to three rewards a local calendar day, one per rewarded ad
// watched, in order a hammer, a number changer and 200 coins. Two pop-ups belong to it: the
// reward pop-up ("DailyGetUI") shows what was just granted, the offer pop-up ("OneMoreUI") offers
// the next ad. Once the day's three are taken the screen counts down to local midnight, and when
// the local date changes while it is open it starts the new day by itself.
//
// The day and count live in the integer preferences "day" and "dailycount" (DailyCount), which
// the title's marker reads as well.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Math.h"
#include "platform/SingleInstance.h"
#include "screens/rewards/RewardScreenLinks.h"
#include "screens/ScreenInit.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class TmpLocalization;

class DailyUI : public engine::SingleInstance<DailyUI>, public ScreenInit {
 public:
  static constexpr const char* PPKEY_DAILYCOUNT = "dailycount";
  static constexpr const char* PPKEY_DAY = "day";
  static constexpr int kRewardCoins = 200;

  // Rewards taken today and the stored day number.
  int count = 0;
  int day = 0;

  // Set in the scene.
  engine::Text* hammerTxt = nullptr;
  engine::Text* numberTxt = nullptr;
  engine::Text* coinTxt = nullptr;
  engine::Image* slider = nullptr;
  engine::GameObject* adBtn = nullptr;
  engine::GameObject* timer = nullptr;
  engine::Text* hour = nullptr;
  engine::Text* minute = nullptr;
  engine::Text* second = nullptr;
  engine::RectTransform* rewardImgRectTran = nullptr;
  engine::Image* rewardImg = nullptr;
  // The reward pop-up's amount under the picture ("x1", "200").
  engine::Text* rewardTxt = nullptr;
  // Hammer, number changer, coins.
  std::array<std::string, 3> rewardSprites{};
  TmpLocalization* countTmp = nullptr;
  // The tick over each of the three rewards once it is taken today.
  std::array<engine::GameObject*, 3> stepDone{};
  engine::Vec2 iconSize{};

  // Local wall-clock seconds (since 1970-01-01 00:00 on the local clock) of the midnight that
  // starts tomorrow, and the seconds left until it.
  int64_t tomorrowTime = 0;
  int64_t timeSpan = 0;

  ~DailyUI() override;
  // Handed by the scene builder once the screens are built (before the screen first opens).
  void Wire(const RewardScreenLinks& links) { m_Links.emplace(links); }

  // Refreshes the day and count, the three counts and the bar, the ad button and the countdown.
  void Init() override;
  // Today's day number; a stored day before it starts a new day with count 0 (stored).
  void GetTime();
  // The countdown, and a new day's Init once the local date has changed.
  void Update() override;

  // Buttons.
  void AdBtn();
  // The reward callback of a watched ad: the next reward of the day.
  void AdEvent();
  void NextBtn();
  void NoBtn();
  void Exit();

  // The countdown as "HH:MM:SS".
  std::string CountdownText() const;
  // The offer pop-up's text key ("daily2" or "daily1"), empty before the first offer.
  const std::string& OfferKey() const;

 private:
  void RefreshCounts();
  void SetStage(int stage);
  void ShowTaken(int taken);
  // The local day Init counted from: when the local date differs, a new day has begun.
  int64_t m_InitDay = 0;
  std::optional<RewardScreenLinks> m_Links;
};

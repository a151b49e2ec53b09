#pragma once
// The weekly attendance screen ("WeeklyUI"), opened over the title when the title's check finds
// today's reward due (GameDataManager.CheckWeekendReward). Seven day cells, a collect button,
// and a close button; collecting plays the box, flies the reward to its counter and counts that
// counter up in tenths. The close button takes no taps from the start of the flight until the
// count has ended. Back does nothing here: only the close button closes it.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/SingleInstance.h"
#include "platform/tween/Tween.h"
#include "screens/rewards/RewardScreenLinks.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine
class WeeklyDay;
class WeeklyItem;
class WeeklyShowBox;

class WeeklyUI : public engine::SingleInstance<WeeklyUI> {
 public:
  static constexpr int kCoins = 0, kHammer = 1, kChanger = 2;
  // The flying reward's start (anchored) and its flight.
  static constexpr engine::Vec2 kFlightStart{0, 75};
  static constexpr float kFlightDelay = 0.2f;
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kFlightEndScale = 0.4f;
  // The count-up: ten shown values, 0.02 s apart.
  static constexpr float kCountStep = 0.02f;

  engine::Button* openBtn = nullptr;
  engine::Button* closeBtn = nullptr;
  std::array<WeeklyDay*, 7> weeklyDays{};
  WeeklyShowBox* weeklyShowBox = nullptr;
  engine::Color normalColor = engine::Color::White();
  engine::Color highlightColor = engine::Color::White();
  engine::Text* hammerTxt = nullptr;
  engine::Text* changerTxt = nullptr;
  engine::Text* coinTxt = nullptr;
  // Pictures by kind: coins, hammer, number changer.
  std::array<std::string, 3> itemSprites{};
  // By streak position: {kind, amount}.
  static constexpr int weekenditem[7][2] = {{kCoins, 30},  {kCoins, 50},   {kCoins, 100}, {kHammer, 1},
                                            {kChanger, 1}, {kCoins, 200}, {kCoins, 300}};
  WeeklyItem* weeklyItem = nullptr;
  engine::RectTransform* trIconProduct0 = nullptr;
  engine::RectTransform* trIconProduct1 = nullptr;
  engine::RectTransform* trIconProduct2 = nullptr;
  engine::RectTransform* trIconMotion = nullptr;
  int nCurCoinCount = 0;
  int nCurHammerCount = 0;
  int nCurChangerCount = 0;
  std::function<void()> action;

  // Every text the three counters showed during count-ups, in order (vorrel-sim reports it).
  std::vector<std::string> countsShown;

  ~WeeklyUI() override;
  // Handed by the scene builder once the screens are built (before the screen first opens).
  void Wire(const RewardScreenLinks& links) { m_Links.emplace(links); }
  // Its day cells and box read the streak through it.
  const RewardScreenLinks& Links() const { return m_Links.value(); }
  // Today's streak position (GameDataManager.resultDay), kept on the grid.
  int TodayRow() const;
  // The opening steps: the title's coin display hidden, the cells refreshed, the counters
  // remembered and shown.
  void OnEnable() override;

  // The collect button: grants today's reward, stores the streak and plays the box.
  void GetButtonClick();
  // The close button. A box, flight or count still running stops there: the reward is granted
  // and stored at the collect, and the title's coin display shows it.
  void ExitButtonClick();
  // The reward's flight to its counter; `action` runs when it lands.
  void ItemMove();
  // Counts `txtCount` up from `lastScore` to `currentScore` in ten shown steps.
  void SetCount(engine::Text* txtCount, int lastScore, int currentScore);

  // Holds a running count-up where it stands (a picture of the screen mid-count); false when
  // none runs.
  bool HoldCount();

  // `value` with digit grouping and no decimals ("1,234").
  static std::string FormatCount(int value);

 private:
  // The refresh of one counter after the flight: counts up from the value on opening.
  void CountUp(engine::Text* label, int remembered, int current);
  void ShowCount(engine::Text* label, int value);
  void StopSequence(engine::SequencePtr& seq);
  engine::SequencePtr m_Flight, m_Pulse, m_Count;
  std::optional<RewardScreenLinks> m_Links;
};

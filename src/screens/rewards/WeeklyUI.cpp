/*
 * Runs the weekly reward screen: the day cells, collecting today's reward and the animation up to
 * the raised counter. OnEnable remembers the balances, and GetButtonClick grants the reward, saves
 * the collection and leaves the matching count-up in `action`. The box then calls ItemMove, whose
 * flight ends by running `action`, and the count's last step enables the close button.
 * `trIconMotion` carries the target counter's icon through these stages. ExitButtonClick stops
 * whichever stage is running.
 */
#include "screens/rewards/WeeklyUI.h"

#include <algorithm>
#include <memory>

#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "screens/rewards/WeeklyDay.h"
#include "screens/rewards/WeeklyItem.h"
#include "screens/rewards/WeeklyShowBox.h"
#include "screens/ScreenParts.h"
#include "screens/TitleUI.h"
#include "screens/UIExtension.h"
#include "services/SequenceManager.h"
#include "services/Sounds.h"

namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.25f;
// The values shown between the first and the last of a count-up.
constexpr int kMiddleSteps = 8;

void ShowTitleCoins(TitleUI& title, bool on) {
  ScreenParts::Show(title.coinObj, on);
  // The balance may have changed while the display was hidden, so its text is renewed on return.
  if (on) title.RefreshCoinTxt();
}

}  // namespace

WeeklyUI::~WeeklyUI() = default;

// Clamped so that the result can index the reward table even when resultDay lies outside the week.
int WeeklyUI::TodayRow() const { return std::clamp(Links().data.resultDay, 0, GameDataManager::kWeeklyDays - 1); }

std::string WeeklyUI::FormatCount(int value) {
  // Widened before negating, because the smallest int has no positive counterpart in int.
  const std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes wherever a multiple of three digits remains: 1234567 gets one with six left and
    // one with three left, giving 1,234,567. The i > 0 test keeps 123456 from starting with a
    // comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

void WeeklyUI::OnEnable() {
  ShowTitleCoins(Links().title, false);
  if (openBtn) ScreenParts::Show(openBtn->gameObject(), true);
  if (closeBtn) {
    ScreenParts::Show(closeBtn->gameObject(), false);
    closeBtn->interactable = true;
  }
  if (weeklyShowBox) ScreenParts::Show(weeklyShowBox->gameObject(), false);
  if (weeklyItem) ScreenParts::Show(weeklyItem->gameObject(), false);
  for (int i = 0; i < static_cast<int>(weeklyDays.size()); ++i)
    if (weeklyDays[i]) weeklyDays[i]->Refresh(i);
  const GameData& counts = Links().data.gameData;
  // These stay at the balances from before collecting, and the count-up later starts from them.
  nCurCoinCount = counts.coin.GetInt();
  nCurHammerCount = counts.hammer.GetInt();
  nCurChangerCount = counts.changer.GetInt();
  ScreenParts::SetLabel(coinTxt, FormatCount(nCurCoinCount));
  ScreenParts::SetLabel(hammerTxt, FormatCount(nCurHammerCount));
  ScreenParts::SetLabel(changerTxt, FormatCount(nCurChangerCount));
}

// Grants and saves before any animation starts, so closing the screen midway only cuts the show
// short.
void WeeklyUI::GetButtonClick() {
  GameDataManager& data = Links().data;
  // One reward a day: a second press (or a press once it is collected) changes nothing.
  if (data.weeklyData.weekendGet != data.resultDay || data.resultDay >= GameDataManager::kWeeklyDays) return;
  const int row = TodayRow();
  const int kind = weekenditem[row][0], amount = weekenditem[row][1];
  BackendManager& backend = scene().Get<BackendManager>();
  if (kind == kChanger) {
    backend.AddChangeItem(amount, true);
    trIconMotion = trIconProduct2;
    // Runs after the flight, and reads the new balance only then; the starting value is the one
    // OnEnable remembered.
    action = [this] { CountUp(changerTxt, nCurChangerCount, Links().data.gameData.changer.GetInt()); };
  } else if (kind == kHammer) {
    backend.AddHammerItem(amount, true);
    trIconMotion = trIconProduct1;
    action = [this] { CountUp(hammerTxt, nCurHammerCount, Links().data.gameData.hammer.GetInt()); };
  } else {
    backend.AddCoin(amount, true);
    trIconMotion = trIconProduct0;
    action = [this] { CountUp(coinTxt, nCurCoinCount, Links().data.gameData.coin.GetInt()); };
  }
  scene().Get<Sounds>().SfxPlay("Button Click");
  // Moves past resultDay, which makes the check above turn away further presses and lets the cell
  // show as revealed on the next Refresh.
  ++data.weeklyData.weekendGet;
  data.SaveWeeklyData();
  if (openBtn) ScreenParts::Show(openBtn->gameObject(), false);
  if (closeBtn) ScreenParts::Show(closeBtn->gameObject(), true);
  if (weeklyShowBox) {
    ScreenParts::Show(weeklyShowBox->gameObject(), true);
    weeklyShowBox->Show();
  }
}

// Takes the member by reference so that it ends up empty; an empty one is left alone.
void WeeklyUI::StopSequence(engine::SequencePtr& seq) {
  if (!seq) return;
  seq->Kill();
  Links().sequences.DeleteSequence(seq);
  seq.reset();
}

void WeeklyUI::ExitButtonClick() {
  // The stages are stopped in the order they follow each other, since the box starts the flight
  // and the flight starts the pulse and count.
  if (weeklyShowBox) weeklyShowBox->Stop();
  StopSequence(m_Flight);
  StopSequence(m_Pulse);
  StopSequence(m_Count);
  if (weeklyItem) ScreenParts::Show(weeklyItem->gameObject(), false);
  // A pulse stopped midway leaves the icon enlarged, so its scale is reset while the pointer is
  // still known.
  if (trIconMotion) trIconMotion->SetLocalScale(1);
  trIconMotion = nullptr;
  ShowTitleCoins(Links().title, true);
  scene().Get<Sounds>().SfxPlay("Button Exit");
  UIExtension::DeactivateUI(gameObject());
}

void WeeklyUI::ItemMove() {
  // Closing stays blocked until the count-up ends or CountUp finds nothing to count.
  if (closeBtn) closeBtn->interactable = false;
  // With no flying picture the count-up starts at once, since no flight will end to trigger it.
  if (!weeklyItem) {
    if (action) action();
    return;
  }
  const int row = TodayRow();
  engine::RectTransform& flying = weeklyItem->gameObject()->transform();
  scene().tweens().Kill(&flying);
  ScreenParts::Show(weeklyItem->gameObject(), true);
  weeklyItem->SetImg(weekenditem[row][0]);
  flying.SetAnchoredPosition(kFlightStart);
  flying.SetLocalScale({1, 1});
  // Read after the picture is placed at its start: without a counter icon it stays there and only
  // changes scale.
  const engine::Vec2 target = trIconMotion ? trIconMotion->position() : flying.position();
  StopSequence(m_Flight);
  m_Flight = Links().sequences.CreateSequence();
  m_Flight->AppendInterval(kFlightDelay)
      ->Append(engine::DOMove(flying, target, kFlightSeconds))
      ->Join(engine::DOScale(flying, kFlightEndScale, kFlightSeconds));
  std::weak_ptr<engine::Sequence> weak = m_Flight;
  m_Flight->OnComplete([this, weak] {
    if (weeklyItem) ScreenParts::Show(weeklyItem->gameObject(), false);
    if (action) action();
    if (auto done = weak.lock()) Links().sequences.DeleteSequence(done);
  });
}

void WeeklyUI::CountUp(engine::Text* label, int remembered, int current) {
  if (remembered < current) {
    SetCount(label, remembered, current);
    return;
  }
  // Nothing to count (the counter did not grow): the screen must still be closable.
  trIconMotion = nullptr;
  if (closeBtn) closeBtn->interactable = true;
}

// Also adds each text to countsShown, which so lists the shown values in order.
void WeeklyUI::ShowCount(engine::Text* label, int value) {
  const std::string text = FormatCount(value);
  ScreenParts::SetLabel(label, text);
  countsShown.push_back(text);
}

void WeeklyUI::SetCount(engine::Text* txtCount, int lastScore, int currentScore) {
  if (engine::RectTransform* icon = trIconMotion) {
    scene().tweens().Kill(icon);
    StopSequence(m_Pulse);
    m_Pulse = Links().sequences.CreateSequence();
    // Grows to 1.2 and shrinks back, a quarter of a second each way.
    m_Pulse->Append(engine::DOScale(*icon, kPulseScale, kPulseSeconds))->Append(engine::DOScale(*icon, 1.0f, kPulseSeconds));
    std::weak_ptr<engine::Sequence> weak = m_Pulse;
    m_Pulse->OnComplete([this, weak] {
      trIconMotion = nullptr;
      if (auto done = weak.lock()) Links().sequences.DeleteSequence(done);
    });
  }
  scene().Get<Sounds>().SfxPlay("Reward");
  // From 500 to 700 the step is 20: 520 shows at once, eight steps lead to 680 and the last sets
  // 700. A gain under 10 gives step 0, so the label holds the old value until that last step.
  const int step = (currentScore - lastScore) / 10;  // rounds toward zero
  ShowCount(txtCount, lastScore + step);
  StopSequence(m_Count);
  m_Count = Links().sequences.CreateSequence();
  // Shared because the callbacks run after this function has returned and all advance the same
  // value.
  auto shown = std::make_shared<int>(lastScore + step);
  for (int i = 0; i < kMiddleSteps; ++i)
    m_Count->AppendInterval(kCountStep)->AppendCallback([this, txtCount, shown, step] {
      *shown += step;
      ShowCount(txtCount, *shown);
    });
  m_Count->AppendInterval(kCountStep)->AppendCallback([this, txtCount, currentScore] {
    // Writes the exact target instead of adding a step, which makes up for what the division
    // dropped.
    ShowCount(txtCount, currentScore);
    if (closeBtn) closeBtn->interactable = true;
  });
  std::weak_ptr<engine::Sequence> weak = m_Count;
  m_Count->OnComplete([weak, &sequences = Links().sequences] {
    if (auto done = weak.lock()) sequences.DeleteSequence(done);
  });
}

// Pauses a running count-up and tells whether there was one. The step that enables the close
// button waits with it.
bool WeeklyUI::HoldCount() {
  if (!m_Count || !m_Count->IsActive()) return false;
  m_Count->Pause();
  return true;
}

/*
 * Plays the treasure box animation as a timed sequence. Show sets the closed box shaking and
 * queues Open and Reveal; Reveal hands over to the weekly screen's ItemMove, which flies the
 * reward to its counter. The shake and bounce are tweens of their own beside the sequence, so Stop
 * has to end both kinds.
 */
#include "screens/rewards/WeeklyShowBox.h"

#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "screens/rewards/WeeklyDay.h"
#include "screens/rewards/WeeklyItem.h"
#include "screens/rewards/WeeklyUI.h"
#include "screens/ScreenParts.h"
#include "services/SequenceManager.h"
#include "services/Sounds.h"

namespace {
constexpr float kShakeX = 4;
constexpr float kShakeStep = 0.05f;
constexpr int kShakeLoops = 12;
constexpr float kBounceY = -5;
constexpr float kBounceStep = 0.1f;
constexpr int kBounceLoops = 2;
}  // namespace

WeeklyShowBox::~WeeklyShowBox() = default;

int WeeklyShowBox::ArtOf(int row) { return row < 3 ? 0 : row < 6 ? 1 : 2; }

void WeeklyShowBox::Show() {
  // Chosen once and passed on by value, so that Open and Reveal work on the same day.
  const int row = screen->TodayRow();
  const int art = ArtOf(row);
  if (closedBox) closedBox->sprite = closeSprite[art];
  if (openBox) openBox->sprite = openSprite[art];
  if (openBox) ScreenParts::Show(openBox->gameObject(), false);
  if (weeklyItem) ScreenParts::Show(weeklyItem->gameObject(), false);
  if (closedBox) {
    ScreenParts::Show(closedBox->gameObject(), true);
    // A shake cut short may leave the box off centre, so x returns to 0 before the new one starts;
    // y is kept.
    scene().tweens().Kill(&closedBox->transform());
    closedBox->transform().SetLocalPosition({0, closedBox->transform().localPosition().y});
    engine::DOLocalMoveX(closedBox->transform(), kShakeX, kShakeStep)
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(kShakeLoops, engine::LoopType::Yoyo);
  }
  scene().Get<Sounds>().SfxPlay("box_shuffle");
  if (m_Sequence) m_Sequence->Kill();
  m_Sequence = screen->Links().sequences.CreateSequence();
  m_Sequence->AppendInterval(kShakeSeconds)
      ->AppendCallback([this, row] { Open(row); })
      ->AppendInterval(kOpenSeconds)
      ->AppendCallback([this, row] { Reveal(row); });
  const engine::SequencePtr seq = m_Sequence;
  // The callback is held by the sequence itself, so a strong pointer in it would form a cycle and
  // keep the sequence alive.
  std::weak_ptr<engine::Sequence> weak = seq;
  seq->OnComplete([weak, &sequences = screen->Links().sequences] {
    if (auto done = weak.lock()) sequences.DeleteSequence(done);
  });
}

void WeeklyShowBox::Open(int row) {
  if (closedBox) ScreenParts::Show(closedBox->gameObject(), false);
  if (openBox) {
    ScreenParts::Show(openBox->gameObject(), true);
    scene().tweens().Kill(&openBox->transform());
    engine::DOLocalMoveY(openBox->transform(), kBounceY, kBounceStep)->SetLoops(kBounceLoops, engine::LoopType::Yoyo);
  }
  scene().Get<Sounds>().SfxPlay("box_open");
  if (weeklyItem) {
    ScreenParts::Show(weeklyItem->gameObject(), true);
    weeklyItem->SetImg(screen->weekenditem[row][0]);
    weeklyItem->SetText(screen->weekenditem[row][1]);
  }
}

void WeeklyShowBox::Reveal(int row) {
  // TodayRow clamps the row, so the index is in range; a cell that is not set is skipped.
  if (WeeklyDay* cell = screen->weeklyDays[row]) cell->ShowItem();
  screen->ItemMove();
  ScreenParts::Show(gameObject(), false);
}

void WeeklyShowBox::Stop() {
  if (m_Sequence) {
    // Ends the timeline so that a later Open or Reveal cannot act on a closed screen. The pointer
    // is emptied too, which lets Stop be called again or before any Show.
    m_Sequence->Kill();
    screen->Links().sequences.DeleteSequence(m_Sequence);
    m_Sequence.reset();
  }
  if (closedBox) scene().tweens().Kill(&closedBox->transform());
  if (openBox) scene().tweens().Kill(&openBox->transform());
  ScreenParts::Show(gameObject(), false);
}

void WeeklyShowBox::GetButtonClick() {
  screen->GetButtonClick();
}

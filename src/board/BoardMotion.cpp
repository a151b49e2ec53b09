/*
 * Builds tweens and sequences for the board and ties each to its owner component through
 * SetTarget. That shared target is what Stop kills by, so a new animation here needs it as well.
 */
#include "board/BoardMotion.h"

#include "platform/Component.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "services/SequenceManager.h"

// Every tween started here has its owner as target, so killing the owner's tweens ends all of
// them together, the label's scale included.
namespace BoardMotion {

void MoveAtSpeed(engine::Component& owner, engine::RectTransform& t, engine::Vec2 end, float speed,
                 std::function<void()> done) {
  // Speed-based, so the third argument is a rate and the time follows from the distance: 600 units
  // at 1200 take half a second.
  engine::DOMove(t, end, speed)
      ->SetSpeedBased()
      ->SetEase(engine::Ease::Linear)
      ->SetTarget(&owner)
      ->OnComplete(std::move(done));
}

void Pulse(engine::Component& owner, SequenceManager& sequences, engine::RectTransform& t, engine::Vec2 size,
           float factor, float half, engine::RectTransform* label, float labelScale, std::function<void()> done) {
  auto seq = sequences.CreateSequence();
  // The callback holds a weak pointer because a shared one, stored inside the sequence, would keep
  // the sequence alive for good. `sequences` is captured by reference and must outlive it.
  std::weak_ptr<engine::Sequence> weak = seq;
  seq->OnKill([weak, &sequences] {
    if (auto self = weak.lock()) sequences.DeleteSequence(self);
  });
  // Append starts a new step and Join runs beside it, so size and label peak together and the
  // whole pulse lasts twice `half`.
  seq->Append(engine::DOSizeDelta(t, size * factor, half));
  if (label) seq->Join(engine::DOScale(*label, labelScale, half));
  seq->Append(engine::DOSizeDelta(t, size, half));
  if (label) seq->Join(engine::DOScale(*label, 1.0f, half));
  seq->SetTarget(&owner);
  if (done) seq->OnComplete(std::move(done));
}

void Fill(engine::Component& owner, engine::Image& img, float end, float duration) {
  engine::DOFillAmount(img, end, duration)->SetTarget(&owner);
}

void Stop(engine::Component& owner) { owner.scene().tweens().Kill(&owner); }

}  // namespace BoardMotion

#include "board/HammerSwing.h"

#include <utility>

#include "board/Hexagon.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"

namespace {
// The swing's keys: wind up to 30 degrees (0.25 s), strike down to -45 (0.15 s, fast at the end),
// recoil to -38 and settle (0.2 s): kSwingSeconds in all. Rotations are the head's local rotation
// in degrees, counter-clockwise.
constexpr float kWindUp = 30, kStrike = -45, kRecoil = -38;
constexpr float kWindUpTime = 0.25f, kStrikeTime = 0.15f, kRecoilTime = 0.2f;
}  // namespace

HammerSwing::~HammerSwing() = default;

void HammerSwing::Start() {
  if (hammer) hammer->SetActive(false);
}

void HammerSwing::Stop() {
  if (m_Swing) {
    engine::SequencePtr old = std::move(m_Swing);
    old->Kill();
  }
  callback = nullptr;
  if (hammer) hammer->SetActive(false);
}

void HammerSwing::StartAnimation(Hexagon* hexagon, std::function<void()> done) {
  Stop();
  callback = std::move(done);
  if (!hammer || !head) {
    // No view to animate: the swing ends at once.
    AnimationComplete(kAnimationName);
    return;
  }
  hammer->SetActive(true);
  engine::RectTransform& view = hammer->transform();
  if (hexagon) view.SetPosition(hexagon->transform().position());
  const bool mirrored = hexagon && hexagon->x >= 3;
  view.SetLocalScale(engine::Vec2{mirrored ? -1.0f : 1.0f, 1.0f});
  head->SetLocalRotation(0);
  auto seq = engine::Sequence::Create();
  seq->Append(engine::DORotate(*head, kWindUp, kWindUpTime)->SetEase(engine::Ease::OutQuad));
  seq->Append(engine::DORotate(*head, kStrike, kStrikeTime)->SetEase(engine::Ease::InQuad));
  seq->Append(engine::DORotate(*head, kRecoil, kRecoilTime)->SetEase(engine::Ease::OutBack));
  seq->SetLink(gameObject());
  seq->OnComplete([this] {
    m_Swing = nullptr;
    AnimationComplete(kAnimationName);
  });
  m_Swing = seq;
}

void HammerSwing::AnimationComplete(const std::string& name) {
  if (name != kAnimationName) return;
  std::function<void()> done = std::move(callback);
  callback = nullptr;
  if (done) done();
  if (hammer) hammer->SetActive(false);
}

/*
 * Shows one of two rewards in a single pop-up and pays the claim. BestScore or CollectNumber swaps
 * the visible parts and calls Offer, which sets the amounts and unlocks the buttons; a free press
 * or a finished ad then reaches Claim, which pays, flies the coin and schedules Delay. Delay reads
 * the controller's two flags to choose between staying open and closing.
 */
#include "screens/RewardUI.h"

#include <algorithm>
#include <memory>
#include <string>

#include "outreach/AdManager.h"
#include "platform/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "screens/GameControl.h"
#include "screens/Hud.h"
#include "screens/ScreenParts.h"
#include "screens/UIExtension.h"
#include "screens/UIManager.h"
#include "services/SequenceManager.h"
#include "services/Sounds.h"

namespace {

constexpr engine::Vec2 kBestScoreEffect{0, 210};
constexpr engine::Vec2 kCollectEffect{0, 100};
// Arc of the flying coin, in world units.
constexpr float kCoinJumpPower = 0.5f;

}  // namespace

RewardUI::~RewardUI() = default;

void RewardUI::BestScore() {
  scene().Get<Sounds>().SfxPlay("New Record");
  if (ps2) ps2->SetAnchoredPosition(kBestScoreEffect);
  ScreenParts::Show(collectNumber, false);
  // Claim leaves the coin visible where it landed, so a reward shown next in the same pop-up has
  // to hide it first.
  if (moveCoin) ScreenParts::Show(moveCoin->gameObject(), false);
  ScreenParts::Show(bestScore, true);
  ScreenParts::SetLabel(bestScoreTxt, scene().Get<GameControl>().Score());
  ScreenParts::PopIn(m_Links.value().sequences, crownRectTran, crownSize, 2.0f, 0.9f);
  Offer(kBestFreeCoin, kBestAdCoin);
}

void RewardUI::CollectNumber(int num) {
  scene().Get<Sounds>().SfxPlay("New Record");
  if (ps2) ps2->SetAnchoredPosition(kCollectEffect);
  ScreenParts::Show(bestScore, false);
  if (moveCoin) ScreenParts::Show(moveCoin->gameObject(), false);
  ScreenParts::Show(collectNumber, true);
  ScreenParts::PopIn(m_Links.value().sequences, hexagonRectTran, hexagonSize, 1.8f, 0.9f);
  // Levels past 30 would overflow the number; the board never makes one.
  const int level = std::clamp(num, 0, 29);
  // Level 9 gives 1 << 10 = 1024; the highest level the clamp lets through, 29, gives 1 << 30 =
  // 1073741824, which still fits a signed 32-bit int.
  showNum = 1 << (level + 1);
  if (hexagonImg) hexagonImg->sprite = scene().Get<GameControl>().BlockSprite(level);
  ScreenParts::SetLabel(hexagonTxtTmp, showNum);
  Offer(kCollectFreeCoin, kCollectAdCoin);
}

// Stores the amounts as well as showing them, since the claim pays from the fields. Enabling the
// buttons undoes the lock left by the previous claim; without it a queued second reward could not
// be taken.
void RewardUI::Offer(int free, int ad) {
  ScreenParts::SetLabel(coinText[0], free);
  ScreenParts::SetLabel(coinText[1], ad);
  freeCoin = free;
  adCoin = ad;
  for (engine::Button* b : coinButton) ScreenParts::SetInteractable(b, true);
}

void RewardUI::FreeBtn() {
  scene().Get<Sounds>().SfxPlay("Button Click");
  Claim(freeCoin, coinTran[0]);
}

void RewardUI::AdBtn() {
  scene().Get<AdManager>().ShowRewardedAd([this] { AdEvent(); });
}

void RewardUI::AdEvent() { Claim(adCoin, coinTran[1]); }

void RewardUI::Claim(int amount, engine::RectTransform* from) {
  engine::RectTransform* coin = moveCoin ? &moveCoin->transform() : nullptr;
  if (coin) {
    ScreenParts::Show(moveCoin->gameObject(), true);
    if (from) coin->SetPosition(from->position());
    coin->SetSizeDelta(coinSize);
  }
  // The coins are paid before the flight starts, so the payment does not depend on the animation
  // or on moveCoin being set.
  m_Links.value().Earn(amount);
  if (coin) {
    scene().Get<Hud>().CoinsFlying(amount);
    const engine::Vec2 arrive = coinArrivePoint ? coinArrivePoint->position() : coin->position();
    SequenceManager& sequences = m_Links.value().sequences;
    engine::SequencePtr seq = sequences.CreateSequence();
    // With the default sizes the coin grows from 80.4 x 72 to 120.6 x 108 in 0.3 s; the jump and
    // the shrink to 56 x 54 then run together for 0.7 s.
    seq->Append(engine::DOSizeDelta(*coin, coinSize * 1.5f, 0.3f))
        ->Append(engine::DOJump(*coin, arrive, kCoinJumpPower, 1, 0.7f))
        ->Join(engine::DOSizeDelta(*coin, coinSize2, 0.7f));
    // The callback is stored in the sequence itself, so capturing the shared pointer would form a
    // cycle that keeps the sequence alive.
    std::weak_ptr<engine::Sequence> weak = seq;
    // The scene and its registry outlive this sequence.
    seq->OnComplete([weak, scene = &scene(), &sequences, amount] {
      scene->Get<Sounds>().SfxPlay("Get Gold");
      scene->Get<Hud>().CoinsLanded(amount);
      scene->Get<Hud>().CoinTxtUpdate();
      if (auto done = weak.lock()) sequences.DeleteSequence(done);
    });
  } else {
    scene().Get<Hud>().CoinTxtUpdate();
  }
  for (engine::Button* b : coinButton) ScreenParts::SetInteractable(b, false);
  Invoke("Delay", kCloseDelay, [this] { Delay(); });
}

// With both flags set, the first claim clears the best-score flag and returns with the pop-up
// open; the second clears the collection flag and closes it. With neither set, nothing changes.
void RewardUI::Delay() {
  GameControl& game = scene().Get<GameControl>();
  if (game.BestScoreFlag()) {
    game.SetBestScoreFlag(false);
    // The controller has been waiting for this claim and now shows the collection reward here.
    if (game.CollectionFlag()) return;
  } else if (game.CollectionFlag()) {
    game.SetCollectionFlag(false);
  } else {
    return;
  }
  UIExtension::DeactivateUI(gameObject());
  m_Links.value().ui.Open(ScreenId::Continue);
}

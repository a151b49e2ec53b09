// The items in play: the hammer's tap, blow and settling, the number changer's tap and change.
// While `itemUsing` is set (from a tap or a choice until 0.5 s after it) taps do nothing, and a
// tap while any block moves or merges does nothing either, so an item never acts on a block in
// flight or mid-merge. Smashed blocks pay no score and no coins.
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/HammerSwing.h"
#include "board/Hexagon.h"
#include "board/ItemScreens.h"
#include "board/Map.h"
#include "board/MapPoint.h"
#include "data/GameDataManager.h"
#include "online/BackendManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "services/SequenceManager.h"

namespace {
constexpr float kSettleDelay = 0.5f;  // from the blow (or the choice) to the settling
constexpr float kFlashGrow = 1.1f;
constexpr float kFlashHalf = 0.2f;
constexpr float kFlashWhite = 0.1f;

}  // namespace

int GameManager::HammerCount() const { return Links().data.gameData.hammer.GetInt(); }

int GameManager::ChangerCount() const { return Links().data.gameData.changer.GetInt(); }

std::vector<Hexagon*> GameManager::BoardHexagons() const { return Rules().Blocks(); }

bool GameManager::AnyBlockBusy() const { return Rules().AnyBusy(); }

void GameManager::SetBlocksTouchable(bool touchable) {
  for (Hexagon* h : BoardHexagons()) h->SetTouchable(touchable);
}

void GameManager::ArmBlocks(bool hammer) {
  for (Hexagon* h : BoardHexagons()) {
    h->SetTouchable(true);
    if (hammer)
      h->AddHammerListner();
    else
      h->AddNumberListner();
  }
}

void GameManager::ClearItems() {
  CancelInvoke("DelayHammerItem");
  CancelInvoke("DelayNumberItem");
  Links().hammer.Stop();
  itemUsing = false;
}

// ---- hammer ------------------------------------------------------------------------------------

void GameManager::HammerTap(Hexagon* block) {
  if (!block || itemUsing || HammerCount() <= 0) return;
  const std::vector<Hexagon*> collected = BoardHexagons();
  for (const Hexagon* h : collected)
    if (h->m_State != HexagonState::NONE) return;
  itemUsing = true;
  Links().hammer.StartAnimation(block, [this, block, collected] { HammerBlow(block, collected); });
}

void GameManager::HammerBlow(Hexagon* block, const std::vector<Hexagon*>& collected) {
  Links().backend.AddHammerItem(-1, true);
  Items().ItemCountsChanged();
  // Only blocks still on the board: the list was taken at the tap, a swing ago.
  auto onBoard = [](const Hexagon* h) { return h->m_mapPoint && h->m_mapPoint->m_Hexagon == h; };
  for (Hexagon* h : collected)
    if (onBoard(h)) h->SetTouchable(false);
  DelayCheckMove();
  auto smash = [this](Hexagon* h) {
    CreateBoomEffect(&h->transform(), h->num);
    CreateBreakHexagon(&h->transform(), h->num, h->showNum);
    h->m_mapPoint->RecycleHexagon();
  };
  const int level = block->num;
  const bool blockOnBoard = onBoard(block);
  for (Hexagon* h : collected)
    if (h != block && onBoard(h) && h->num == level) smash(h);
  Services().Sfx("Hammer");
  if (blockOnBoard) smash(block);
}

void GameManager::DelayCheckMove() {
  Invoke("DelayHammerItem", kSettleDelay, [this] { DelayHammerItem(); });
}

void GameManager::DelayHammerItem() {
  CheckMove();
  itemUsing = false;
  if (HammerCount() <= 0) {
    Items().CloseItemPanel();
    Items().OpenContinue();
    return;
  }
  ArmBlocks(true);
}

// ---- number changer ------------------------------------------------------------------------------

void GameManager::NumberTap(Hexagon* block) {
  if (!block || AnyBlockBusy()) return;
  Items().OpenNumberSelect(block);
}

bool GameManager::ChangeNumber(Hexagon* block, int level) {
  if (!block || itemUsing || ChangerCount() <= 0) return false;
  itemUsing = true;
  Links().backend.AddChangeItem(-1, true);
  Items().ItemCountsChanged();
  SetBlocksTouchable(false);
  CreateComboEffect2(&block->transform());
  block->m_State = HexagonState::MERGE;
  block->SetImage(level);
  block->ShowLabel(false);
  Services().Sfx("Number");
  CreateGlowEffect(&block->transform());
  ChangeFlash(block);
  Invoke("DelayNumberItem", kSettleDelay, [this] { DelayNumberItem(); });
  return true;
}

// The flash of a changed block: it and its highlight grow to 1.1 times the block size while the
// highlight turns white, then both shrink back while the highlight fades; then the block merges.
void GameManager::ChangeFlash(Hexagon* block) {
  engine::RectTransform& rect = block->m_rectTran ? *block->m_rectTran : block->transform();
  const engine::Vec2 big = m_Look.hexagonSize * kFlashGrow;
  SequenceManager& sequences = Links().sequences;
  auto seq = sequences.CreateSequence();
  seq->Append(engine::DOSizeDelta(rect, big, kFlashHalf));
  engine::Image* glow = nullptr;
  if (block->effect) {
    block->effect->SetActive(true);
    glow = block->effect->GetComponent<engine::Image>();
    seq->Join(engine::DOSizeDelta(block->effect->transform(), big, kFlashHalf));
    if (glow) {
      glow->SetColor(engine::Color{1, 1, 1, 0});
      seq->Join(engine::DOColor(*glow, engine::Color::White(), kFlashWhite));
    }
  }
  seq->Append(engine::DOSizeDelta(rect, m_Look.hexagonSize, kFlashHalf));
  if (block->effect) {
    seq->Join(engine::DOSizeDelta(block->effect->transform(), m_Look.hexagonSize, kFlashHalf));
    if (glow) seq->Join(engine::DOColor(*glow, engine::Color{1, 1, 1, 0}, kFlashHalf));
  }
  // Owned by the block, so a block leaving the board (Map.Clear) ends the flash without a merge.
  seq->SetTarget(static_cast<engine::Component*>(block));
  std::weak_ptr<engine::Sequence> self = seq;
  seq->OnComplete([block, self, &sequences] {
    if (block->effect) block->effect->SetActive(false);
    block->Merge();
    if (auto s = self.lock()) sequences.DeleteSequence(s);
  });
}

void GameManager::DelayNumberItem() {
  Items().CloseNumberSelect();
  itemUsing = false;
  if (ChangerCount() <= 0) {
    Items().CloseItemPanel();
    Items().OpenContinue();
    return;
  }
  ArmBlocks(false);
}

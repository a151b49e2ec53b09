/*
 * Carries a block through its flight: Shoot stores the path, Move flies it leg by leg, and Land
 * passes the block to its cell, whose SetHexagon places it and starts the merge check.
 * DetachFromBoard ends that life before the copy returns to its pool.
 */
#include "board/Hexagon.h"

#include <string>

#include "board/BoardMotion.h"
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/MapPoint.h"
#include "platform/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprites.h"
#include "services/BlockPalette.h"

// Resets changeNum too, since Change() counts up from it: level 3 shows 16, and absorbing two
// partners gives level 5, showing 64.
void Hexagon::SetImage(int level) {
  num = changeNum = level;
  showNum = BlockValue(level);
  if (m_TxtTmp) {
    m_TxtTmp->SetText(std::to_string(showNum));
    m_TxtTmp->SetColor(palette::BlockTextColor(level));
  }
  if (m_Img) m_Img->sprite = Game().BlockSprite(level);
}

void Hexagon::SetCoin(bool coin) {
  hasCoin = coin;
  if (coinImg) coinImg->gameObject()->SetActive(coin);
}

void Hexagon::ShowLabel(bool show) {
  if (m_TxtTmp) m_TxtTmp->gameObject()->SetActive(show);
}

void Hexagon::Shoot(const std::vector<Vec3>& list) {
  movePos = list;
  m_State = HexagonState::MOVE;
  listCount = 0;
  Move();
}

// Each finished leg raises listCount and starts the next, so three points mean three flights and
// then one landing. An empty path lands at once.
void Hexagon::Move() {
  if (listCount >= static_cast<int>(movePos.size())) {
    Land();
    return;
  }
  BoardMotion::MoveAtSpeed(*this, transform(), movePos[listCount].xy(), kFlightSpeed, [this] {
    ++listCount;
    if (listCount < static_cast<int>(movePos.size()))
      Move();
    else
      Land();
  });
}

void Hexagon::Land() {
  GameManager& gm = Game();
  // The lesson may take the shot back: the landing still sounds and lifts, but nothing merges.
  const bool kept = !gm.TutorialPlay() || gm.TutorialLanding(this);
  gm.MapUp(gm.Look().firstUp);
  first = true;
  DeactivateRb();
  if (m_col) m_col->isTrigger = true;
  Game().Services().Sfx("Block");
  // The merge check runs inside this call and may let an upper partner absorb this block, which
  // clears m_mapPoint and recycles it.
  if (kept && m_mapPoint) m_mapPoint->SetHexagon();
  Game().Services().Vibrate();
}

void Hexagon::DeactivateRb() {
  if (!m_rb) return;
  m_rb->velocity = {};
  m_rb->bodyType = engine::BodyType::Kinematic;
}

void Hexagon::SizeEffect() {
  const engine::Vec2 size = Game().Look().hexagonSize;
  engine::RectTransform& rect = m_rectTran ? *m_rectTran : transform();
  BoardMotion::Pulse(*this, Game().Sequences(), rect, size, 1.05f, 0.15f, m_TxtTmp ? &m_TxtTmp->transform() : nullptr,
                     1.05f, {});
}

// The tap handlers hold a pointer to this block, so they must go before the copy is reused. Touch
// reception stays off until something like SetTouchable(true) restores it.
void Hexagon::DetachFromBoard() {
  if (m_Img) m_Img->raycastTarget = false;
  if (eventTrigger) eventTrigger->RemoveAllListeners();
  BoardMotion::Stop(*this);
  // An animation stopped halfway leaves its look behind (the number changer's highlight, a
  // bump's label scale); the pool hands this copy out again as it is.
  if (effect) effect->SetActive(false);
  if (m_TxtTmp) m_TxtTmp->transform().SetLocalScale(1);
}

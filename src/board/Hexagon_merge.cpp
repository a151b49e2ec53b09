// Merging: which blocks combine, which survives, the chain that follows, and the rise of blocks
// that no longer hang from the ceiling.
//
// Timing of one merge step: Change() absorbs the partners at once, then the survivor pulses for
// 0.4 s in MERGE (so nobody takes it as a partner meanwhile) and checks again from its new level.
#include <array>

#include "board/BoardMotion.h"
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "board/MapPoint.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"

namespace {
constexpr std::array<MergeCheck, 6> kCheckOrder = {MergeCheck::TOPLEFT, MergeCheck::TOP, MergeCheck::TOPRIGHT,
                                                   MergeCheck::BOTTOMLEFT, MergeCheck::BOTTOM,
                                                   MergeCheck::BOTTOMRIGHT};
// The order in which a survivor absorbs its flagged partners (and draws their streaks).
constexpr std::array<MergeCheck, 6> kAbsorbOrder = {MergeCheck::TOP, MergeCheck::TOPLEFT, MergeCheck::TOPRIGHT,
                                                    MergeCheck::BOTTOM, MergeCheck::BOTTOMLEFT,
                                                    MergeCheck::BOTTOMRIGHT};
constexpr std::array<MergeCheck, 3> kUpward = {MergeCheck::TOP, MergeCheck::TOPLEFT, MergeCheck::TOPRIGHT};
}  // namespace

bool& Hexagon::Flag(MergeCheck direction) {
  switch (direction) {
    case MergeCheck::TOPLEFT: return topLeft;
    case MergeCheck::TOP: return top;
    case MergeCheck::TOPRIGHT: return topRight;
    case MergeCheck::BOTTOMLEFT: return bottomLeft;
    case MergeCheck::BOTTOM: return bottom;
    case MergeCheck::BOTTOMRIGHT: break;
  }
  return bottomRight;
}

Hexagon* Hexagon::Partner(MergeCheck direction) const {
  MapPoint* p = Game().GetTargetMapPoint(x, y, direction);
  return p ? p->m_Hexagon : nullptr;
}

int Hexagon::CheckM2() {
  int count = 0;
  for (MergeCheck d : kCheckOrder) {
    Flag(d) = false;
    const Hexagon* p = Partner(d);
    if (p && p->num == num && p->m_State == HexagonState::NONE) {
      Flag(d) = true;
      ++count;
    }
  }
  return count;
}

void Hexagon::Merge() {
  Hexagon* c = this;
  for (;;) {
    c->m_State = HexagonState::MERGE;
    c->changeNum = c->num;
    const int count = c->CheckM2();
    if (count == 0) {
      c->ShowLabel(true);
      c->m_State = HexagonState::NONE;
      c->Game().CheckMove();
      return;
    }
    if (count == 1) {
      // A lone partner above takes the merge over: the upper block survives.
      Hexagon* upper = nullptr;
      for (MergeCheck d : kUpward)
        if (c->Flag(d)) {
          upper = c->Partner(d);
          break;
        }
      if (upper) {
        c->m_State = HexagonState::NONE;
        c = upper;
        continue;
      }
    }
    const MergeStep step = c->Change();
    c->Game().Merged(*c, step);
    c->PulseThenMerge();
    return;
  }
}

MergeStep Hexagon::Change() {
  MergeStep step;
  step.coinFrom = coinImg ? coinImg->transform().position() : transform().position();
  for (MergeCheck d : kAbsorbOrder) {
    if (!Flag(d)) continue;
    Flag(d) = false;
    ++changeNum;
    step.absorbed.push_back(d);
    MapPoint* cell = Game().GetTargetMapPoint(x, y, d);
    if (cell->m_Hexagon->hasCoin) ++step.coins;
    cell->RecycleHexagon();
  }
  if (hasCoin) {
    ++step.coins;
    SetCoin(false);
  }
  SetImage(changeNum);
  step.level = num;
  step.value = showNum;
  return step;
}

void Hexagon::PulseThenMerge() {
  ShowLabel(false);
  engine::RectTransform& rect = m_rectTran ? *m_rectTran : transform();
  BoardMotion::Pulse(*this, Game().Sequences(), rect, Game().Look().hexagonSize, 1.1f, 0.2f, nullptr, 1,
                     [this] { Merge(); });
}

bool Hexagon::FindTop() {
  MapPoint* own = m_mapPoint;
  if (!own) return false;
  // The own cell goes on the free layer for the search, so the sweep does not stop at itself.
  own->gameObject()->layer = MapPoint::kFreeLayer;
  MapPoint* target = FindRiseCell();
  if (!target || target == own || target->m_Hexagon) {
    own->gameObject()->layer = MapPoint::kOccupiedLayer;
    return false;
  }
  own->SetUse(false);
  own->m_Hexagon = nullptr;
  target->gameObject()->layer = MapPoint::kOccupiedLayer;
  target->m_Hexagon = this;
  m_mapPoint = target;
  m_State = HexagonState::MOVE;
  BoardMotion::MoveAtSpeed(*this, transform(), target->transform().position(), kRiseSpeed, [this] {
    Game().Services().Sfx("Block");
    if (m_mapPoint) m_mapPoint->SetHexagon();
    Game().Services().Vibrate();
  });
  return true;
}

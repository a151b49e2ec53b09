// Settling a turn: which blocks still hang from the ceiling, the rise of those that do not, and
// the turn's end (combo feedback, drawn rows, control back to the player). Also the score and
// the launcher's number range, which every merge step feeds.
#include <string>

#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "board/Shooter.h"
#include "board/Map.h"
#include "board/MapPoint.h"
#include "platform/Scene.h"
#include "board/GameScreens.h"

namespace {
bool HasTop(const MapPoint* p) { return p && p->top; }
}  // namespace

void GameManager::CheckTop(int x, int y) {
  MapPoint* p = GetMapPoint(x, y);
  if (!p) return;
  p->top = p->m_Hexagon && (HasTop(GetTargetMapPoint(x, y, MergeCheck::TOPLEFT)) ||
                            HasTop(GetTargetMapPoint(x, y, MergeCheck::TOP)) ||
                            HasTop(GetTargetMapPoint(x, y, MergeCheck::TOPRIGHT)));
}

void GameManager::CheckTop2(int x, int y) {
  MapPoint* p = GetMapPoint(x, y);
  if (!p) return;
  if (!p->m_Hexagon) {
    p->top = false;
    return;
  }
  if (HasTop(GetTargetMapPoint(x, y, MergeCheck::TOPLEFT)) || HasTop(GetTargetMapPoint(x, y, MergeCheck::TOP)) ||
      HasTop(GetTargetMapPoint(x, y, MergeCheck::TOPRIGHT)))
    p->top = true;
}

void GameManager::SetRightTop(int x, int y) {
  const MapPoint* p = GetMapPoint(x, y);
  if (!p || !p->top) return;
  for (MergeCheck d : {MergeCheck::TOPRIGHT, MergeCheck::BOTTOMRIGHT})
    if (MapPoint* n = GetTargetMapPoint(x, y, d)) n->top = n->m_Hexagon != nullptr;
}

void GameManager::SetLeftTop(int x, int y) {
  const MapPoint* p = GetMapPoint(x, y);
  if (!p || !p->top) return;
  for (MergeCheck d : {MergeCheck::TOPLEFT, MergeCheck::BOTTOMLEFT})
    if (MapPoint* n = GetTargetMapPoint(x, y, d)) n->top = n->m_Hexagon != nullptr;
}

// Not a flood fill: one downward pass, then three rounds of sideways spreads and downward passes.
// Marking never climbs from a block to the one above it; what stays unmarked rises.
void GameManager::MarkHanging() {
  stateFlag = false;
  for (int y = 6; y >= 0; --y)
    for (int x = 0; x < 5; ++x)
      if (MapPoint* p = GetMapPoint(x, y)) p->top = false;
  for (int y = 6; y >= 0; --y)
    for (int x = 0; x < 5; ++x) CheckTop(x, y);
  for (int round = 0; round < 3; ++round) {
    for (int x = 0; x <= 3; ++x)
      for (int y = 5; y >= 1; --y) SetRightTop(x, y);
    for (int x = 4; x >= 1; --x)
      for (int y = 5; y >= 1; --y) SetLeftTop(x, y);
    for (int y = 6; y >= 0; --y)
      for (int x = 0; x < 5; ++x) CheckTop2(x, y);
  }
}

void GameManager::CheckMove() {
  if (tutorialPlay) {
    TutorialCheckMove();
    return;
  }
  if (!m_Map) return;
  for (int i = 0; i < m_Map->playableCells(); ++i)
    if (const MapPoint* p = GetMapPoint(i); p && p->m_Hexagon && p->m_Hexagon->m_State != HexagonState::NONE)
      return;
  MarkHanging();

  static constexpr int kRiseColumns[] = {0, 2, 4, 1, 3};
  for (int y = 6; y >= 0; --y)
    for (int x : kRiseColumns)
      if (MapPoint* p = GetMapPoint(x, y); p && !p->top && p->m_Hexagon) p->m_Hexagon->FindTop();
  if (stateFlag) return;

  if (combo == 0 && lastHexagon) lastHexagon->SizeEffect();
  if (combo > 1) {
    if (comboTran) CreateComboTxtEffect(comboTran, combo);
    BoardServices::Of(scene()).Sfx(combo >= 5 ? "5Comb" : std::to_string(combo) + "Comb");
  }
  lastTurnCombo = combo;
  turnCombos.push_back(combo);
  ++settledTurns;
  combo = 0;
  m_Map->SetMapCloseAndOpen(true);
  if (m_State != GameState::ITEM && m_State != GameState::PAUSE) {
    Enter(GameState::SHOOT);
    lastHexagon = nullptr;
  }
  SaveSettledTurn();
}

void GameManager::AddScore(int i) {
  if (tutorialPlay) return;
  const int previous = score.GetInt();
  score.AddInt(i);
  bool best = false;
  if (m_Mode == GameMode::NORMAL && score.GetInt() > BoardServices::Of(scene()).BestScore()) {
    if (bestScoreInit != 0 && !bestScoreShow) {
      bestScoreShow = true;
      ShowBestScore();
    }
    best = true;
  }
  Screens().HudScore(previous, score.GetInt(), best);
}

void GameManager::NumRangeChange(int num) {
  if (!m_Shooter) return;
  int& range = m_Shooter->numRange;
  if (num >= 512 && range <= 5) range = 6;
  if (num >= 1024 && range <= 6) range = 7;
}

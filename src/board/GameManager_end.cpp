// Clearing and ending games, and the line breaks that end and revive use (starting, reviving
// and the end screens: GameManager_flow.cpp).
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "board/Shooter.h"
#include "board/Map.h"
#include "board/MapPoint.h"
#include "data/Score.h"
#include "online/BackendManager.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/Graphic.h"

void GameManager::ClearGame() {
  // The delayed steps of the game being cleared (its end screens, a revive's settling) belong to
  // it: run later they would act on the next game.
  for (const char* step : {"GoRevive", "GoResult", "GoTournamentResult", "CheckMove"}) CancelInvoke(step);
  // A round cleared before its end (a restart) leaves no record.
  m_Round.Clear();
  ClearItems();
  if (m_Places.m_Map) m_Places.m_Map->Clear();
  if (m_Places.m_Shooter) m_Places.m_Shooter->Clear();
  Enter(GameState::NONE, GameState::NONE);
  TheScore().Set(0);
  reviveCount = 0;
  bestScoreShow = false;
  nextBlock = false;
  collectNum = 8;
  m_Turn.Clear();
  if (m_Places.mapParent) m_Places.mapParent->SetAnchoredPosition({0, 0});
  ClearFlow();
}

namespace {
bool MustStoreBest(const GameManager& gm) {
  return gm.BestScoreShow() || (gm.BestScoreInit() == 0 && gm.Score() > 0);
}
void StoreBest(BoardServices& services, int score) {
  services.SetBestScore(score);
  services.SaveGameData();
  services.SendBestScore(score);
}
}  // namespace

// The best is stored before the new game starts: GameStart reads it as the new game's
// `bestScoreInit`, and reading the old one would let a lower score of the next game replace it.
void GameManager::RetryGame() {
  if (MustStoreBest(*this)) StoreBest(Services(), Score());
  Services().PlayMusic();
  endGame = false;
  ClearGame();
  GameStart();
}

void GameManager::EndGame() {
  if (endGame) return;
  endGame = true;
  Services().MusicPitch(1);
  Services().StopMusic();
  Services().Sfx("Game Over");
  if (m_Mode == GameMode::TOURNAMENT) {
    if (m_Places.touchImage) m_Places.touchImage->gameObject()->SetActive(false);
    if (m_Places.m_Shooter) m_Places.m_Shooter->uiTouch = true;
    Enter(GameState::GAMEOVER);
    // The record is closed on the board as it rests, and sent before the total.
    m_Round.End(Score(), RestingBlocks());
    for (int y = 0; y <= 7; ++y) BreakLine(y);
    m_Round.StoreBest(Score(), round);
    Invoke("GoTournamentResult", 0.5f, [this] { GoTournamentResult(); });
    return;
  }
  if (MustStoreBest(*this)) StoreBest(Services(), Score());
  FindBreakLine();
  if (m_Places.m_Shooter) m_Places.m_Shooter->uiTouch = true;
  if (reviveCount >= 4) {
    Enter(GameState::GAMEOVER);
    Invoke("GoResult", 0.5f, [this] { GoResult(); });
  } else {
    Enter(GameState::REVIVE);
    Invoke("GoRevive", 0.5f, [this] { GoRevive(); });
  }
}

void GameManager::BreakBlock(MapPoint* cell) {
  if (!cell || !cell->m_Hexagon) return;
  Hexagon* h = cell->m_Hexagon;
  CreateBoomEffect(&h->transform(), h->num);
  CreateBreakHexagon(&h->transform(), h->num, h->showNum);
  cell->RecycleHexagon();
}

void GameManager::BreakLine(int y) {
  for (int x = 0; x < 5; ++x) BreakBlock(GetMapPoint(x, y));
}

void GameManager::BreakLine(int x, int y) {
  for (int c = x; c <= 4; c += 2) BreakBlock(GetMapPoint(c, y));
}

void GameManager::FindBreakLine() {
  int x = 0, y = 0;
  if (Rules().LowestHalfRow(x, y)) BreakLine(x, y);
}

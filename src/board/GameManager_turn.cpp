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
#include "data/GameDataManager.h"
#include "platform/Scene.h"
#include "board/GameScreens.h"

void GameManager::CheckTop(int x, int y) { Rules().CheckTop(x, y); }
void GameManager::CheckTop2(int x, int y) { Rules().CheckTop2(x, y); }
void GameManager::SetRightTop(int x, int y) { Rules().SetRightTop(x, y); }
void GameManager::SetLeftTop(int x, int y) { Rules().SetLeftTop(x, y); }

void GameManager::MarkHanging() {
  m_Turn.Settling();
  Rules().MarkHanging();
}

// The order of the consequences is the game's: coins, shake, combo burst, sound, lift, score,
// range, collection, streaks (the rounds' replays draw their random numbers in this order).
void GameManager::Merged(Hexagon& survivor, const MergeStep& step) {
  BoardServices& services = Services();
  for (int i = 0; i < step.coins; ++i) {
    services.AddCoin(Hexagon::kCoinValue);
    CreateCoinEffect(step.coinFrom);
  }
  ShakeMap();
  engine::RectTransform* at = &survivor.transform();
  const int combo = m_Turn.Merged(survivor);
  if (combo == 1)
    CreateComboEffect2(at);
  else
    CreateComboEffect(at);
  services.SfxStep("Merge", combo - 1);
  services.Vibrate();
  MapUp(m_Look.mergeUp);

  CreateScoreEffet(at, step.value);
  AddScore(step.value);
  NumRangeChange(step.value);

  if (m_Mode == GameMode::NORMAL) {
    if (step.level >= 9 && step.level <= 18) services.CountCollection(step.level);
    if (step.level > collectNum) {
      collectNum = step.level;
      ShowColletion();
    }
  }
  for (MergeCheck d : step.absorbed) CreateMergeEffect(at, d, step.level);
}

void GameManager::CheckMove() {
  if (tutorialPlay) {
    TutorialCheckMove();
    return;
  }
  if (!m_Places.m_Map || Rules().AnyBusy()) return;
  MarkHanging();
  // Live, cell by cell: a riser leaves its own cell and takes one already passed.
  for (MapPoint* p : Rules().RiseOrder())
    if (!p->top && p->m_Hexagon && p->m_Hexagon->FindTop()) m_Turn.BlockRises();
  if (m_Turn.stateFlag()) return;

  const TurnFlow::Settled turn = m_Turn.Settle();
  if (turn.combo == 0 && turn.fired) turn.fired->SizeEffect();
  if (turn.combo > 1) {
    if (turn.comboTran) CreateComboTxtEffect(turn.comboTran, turn.combo);
    Services().Sfx(turn.combo >= 5 ? "5Comb" : std::to_string(turn.combo) + "Comb");
  }
  m_Places.m_Map->SetMapCloseAndOpen(true);
  if (m_State != GameState::ITEM && m_State != GameState::PAUSE) {
    Enter(GameState::SHOOT);
    m_Turn.HandBack();
  }
  SaveSettledTurn();
}

::Score& GameManager::TheScore() const { return Links().data.score; }
int GameManager::Score() const { return TheScore().value(); }
void GameManager::SetUpScore(int value) { TheScore().Set(value); }

// The HUD follows the score model; the first pass of a stored best in a game shows its reward.
void GameManager::AddScore(int i) {
  if (tutorialPlay) return;
  const ::Score::Change change = TheScore().Add(i, m_Mode == GameMode::NORMAL);
  if (change.pastBest && bestScoreInit != 0 && !bestScoreShow) {
    bestScoreShow = true;
    ShowBestScore();
  }
}

void GameManager::NumRangeChange(int num) {
  if (!m_Places.m_Shooter) return;
  int& range = m_Places.m_Shooter->numRange;
  if (num >= 512 && range <= 5) range = 6;
  if (num >= 1024 && range <= 6) range = 7;
}

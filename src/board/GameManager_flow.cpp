// Starting a game in either mode, the hand-overs to the revive, result and reward screens, the
// revive itself, and the snapshot and resume of an unfinished NORMAL game.
#include <functional>
#include <string>

#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/GameScreens.h"
#include "board/Hexagon.h"
#include "board/Map.h"
#include "board/MapPoint.h"
#include "board/PoolManager.h"
#include "board/Shooter.h"
#include "data/GameProgressManager.h"
#include "data/Score.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ParticleSystem.h"

namespace {

void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Waits until the turn has settled, then hands the screen to the reward pop-up.
engine::Routine WaitForShoot(GameManager* gm, std::function<void()> open) {
  co_await engine::WaitUntil([gm] { return gm->State() == GameState::SHOOT; });
  if (Shooter* shooter = gm->Places().m_Shooter) shooter->uiTouch = true;
  gm->PauseFor(GameState::EFFECT);
  open();
}
// The best-score reward is pending or open: the collection reward follows it in the same pop-up.
engine::Routine WaitForBestScoreClaim(GameManager* gm, std::function<void()> open) {
  co_await engine::WaitUntil([gm] { return !gm->BestScoreFlag(); });
  open();
}

}  // namespace

// A player who has not finished the lesson plays it in place of the first NORMAL game.
bool GameManager::StartTutorialIfDue() {
  if (TutorialDone()) return false;
  for (engine::GameObject* g : {m_Hud.g_rank, m_Hud.g_score, m_Hud.g_bestScore, m_Hud.g_nextBlock, m_Hud.g_coin,
                                m_Hud.g_round, m_Hud.g_timer})
    Show(g, false);
  tutorialPlay = true;
  TutorialOneSet();
  return true;
}

// ---- the game state --------------------------------------------------------------------------

void GameManager::Enter(GameState state) { m_State = state; }
void GameManager::Enter(GameState state, GameState previous) {
  m_State = state;
  previousState = previous;
}

void GameManager::Play() {
  Enter(GameState::FIRSTSHOOT);
  if (m_Mode == GameMode::TOURNAMENT && !tutorialPlay && !m_Round.recorder().Recording()) BeginRound();
}
void GameManager::BeginRound() { m_Round.Begin({round, HammerCount(), ChangerCount(), nextBlock}); }
void GameManager::PauseFor(GameState state) { Enter(state, m_State); }
void GameManager::PauseInstead(GameState state) { Enter(state); }
void GameManager::Resume() { Enter(previousState); }
void GameManager::HoldForCountdown() { Enter(GameState::PAUSE); }
void GameManager::GiveUp() { Enter(GameState::GAMEOVER); }
void GameManager::SetUpState(GameState state) { Enter(state); }
void GameManager::SetUpState(GameState state, GameState previous) { Enter(state, previous); }

// ---- the flow of a game -------------------------------------------------------------------------

void GameManager::GameStart() {
  endGame = false;
  // A round left on its boost screen stops waiting for its seed: a late ticket deals nothing.
  m_Round.StopWaiting();
  Screens().OpenHud();
  Services().GameMusic();
  if (m_Places.line1) {
    m_Places.line1->Stop();
    m_Places.line1->Clear();
  }
  if (StartTutorialIfDue()) return;
  if (m_Mode == GameMode::TOURNAMENT) {
    if (m_Places.touchImage) m_Places.touchImage->gameObject()->SetActive(false);
    ShowHudGroups(false);
    if (m_Hud.g_timer) m_Hud.g_timer->transform().SetAnchoredPosition(kTimerStartPosition);
    ClearGame();
    time = kTournamentSeconds;
    Screens().HudInit();
    if (m_Places.m_Shooter) {
      m_Places.m_Shooter->nextNum = -1;
      m_Places.m_Shooter->numRange = 7;
      m_Places.m_Shooter->HidePair();
    }
    // The pair waits, unseen, for the round's seed: dealt at once from a replay's record or
    // offline, else when the ticket arrives, at the latest at the end of the countdown.
    m_Round.RequestTicket(round);
    m_Round.FixSeed(false, round);
    // The boost screen's play sets PAUSE and the HUD's countdown FIRSTSHOOT.
    Screens().OpenBoost();
    return;
  }
  ShowHudGroups(true);
  if (Links().progress.progressData.Resumable())
    ResumeSaved();
  else
    StartFresh();
  if (m_Places.m_Map) m_Places.m_Map->DrawMap();
  Screens().HudInit();
  if (m_Places.m_Shooter) m_Places.m_Shooter->Init();
}

void GameManager::ShowHudGroups(bool normal) {
  Show(m_Hud.g_rank, normal);
  Show(m_Hud.g_bestScore, normal);
  Show(m_Hud.g_round, !normal);
  Show(m_Hud.g_timer, !normal);
}

// A new game waits behind the boost offer, whose play button starts it.
void GameManager::StartFresh() {
  if (m_Places.touchImage) m_Places.touchImage->gameObject()->SetActive(false);
  bestScoreInit = Services().BestScore();
  Screens().OpenBoost();
}

// The saved game comes back paused behind the tap-to-continue overlay, whatever state it was
// saved in; blocks saved mid-merge finish their merge, a board at rest gets its move check.
void GameManager::ResumeSaved() {
  const GameProgressData& p = Links().progress.progressData;
  warning = false;
  if (m_Places.m_Map) m_Places.m_Map->Clear();
  m_Turn.Clear();
  Enter(GameState::PAUSE, p.ResumePreviousState());
  Screens().OpenContinue();
  TheScore().Set(p.score.GetInt());
  reviveCount = p.reviveCount;
  bestScoreInit = p.bestScoreInit;
  bestScoreShow = p.bestScoreShow;
  nextBlock = p.nextBlock;
  collectNum = p.collectNum;
  if (m_Places.mapParent) m_Places.mapParent->SetAnchoredPosition(p.mapPos);
  if (m_Places.m_Map) m_Places.m_Map->lastRow = p.lastRow;
  // The launcher before the move check: a board that settles at once is snapshotted again, into
  // this same record, and must be whole by then.
  if (m_Places.m_Shooter) {
    m_Places.m_Shooter->currentNum = p.currentNum;
    m_Places.m_Shooter->nextNum = p.nextNum;
    m_Places.m_Shooter->numRange = p.numRange;
  }
  std::vector<Hexagon*> placed;
  for (const HexagonData& d : p.list_Hexagon)
    if (Hexagon* h = PlaceBlock(d)) placed.push_back(h);
  bool merging = false;
  for (Hexagon* h : placed)
    if (h->m_State != HexagonState::NONE) {
      merging = true;
      h->Merge();
    }
  if (!merging) CheckMove();
}

void GameManager::SaveProgress() {
  if (TakeSnapshot()) Links().progress.SaveProgress(Links().progress.progressData);
}

void GameManager::SaveSettledTurn() {
  if (TakeSnapshot()) Links().progress.SaveProgressSoon(Links().progress.progressData);
}

bool GameManager::TakeSnapshot() {
  if (!GameProgressManager::ShouldSave(m_State, tutorialPlay, m_Mode)) return false;
  GameProgressData& p = Links().progress.progressData;
  p.state = m_State;
  p.previousState = previousState;
  p.score.SetInt(Score());
  p.reviveCount = reviveCount;
  p.bestScoreInit = bestScoreInit;
  p.bestScoreShow = bestScoreShow;
  p.nextBlock = nextBlock;
  p.collectNum = collectNum;
  p.list_Hexagon.clear();
  if (m_Places.m_Map)
    for (const MapPoint* cell : m_Places.m_Map->mapPoints)
      if (cell && cell->m_Hexagon) {
        const Hexagon* h = cell->m_Hexagon;
        p.list_Hexagon.push_back({cell->index, h->num, h->first, h->hasCoin, h->m_State});
      }
  p.mapPos = m_Places.mapParent ? m_Places.mapParent->anchoredPosition() : engine::Vec2{};
  p.lastRow = m_Places.m_Map ? m_Places.m_Map->lastRow : 6;
  if (m_Places.m_Shooter) {
    p.currentNum = m_Places.m_Shooter->currentNum;
    p.nextNum = m_Places.m_Shooter->nextNum;
    p.numRange = m_Places.m_Shooter->numRange;
  }
  return true;
}

// Taken inside the pause notice itself, so the snapshot is stored before the app is suspended.
void GameManager::OnApplicationPause(bool paused) {
  if (paused && m_State != GameState::NONE) SaveProgress();
}

// A fresh NORMAL game straight into FIRSTSHOOT, for callers that start a game without pressing
// through the screens (tests): the start-up's cover and the title close as Play would close
// them, and the boost offer's play is taken at once.
void GameManager::StartNormalGame() {
  Screens().CloseStartScreens();
  m_Mode = GameMode::NORMAL;
  ClearGame();
  GameStart();
  if (m_State == GameState::NONE && !tutorialPlay) {
    Screens().CloseBoostIfOpen();
    Play();
    if (m_Places.touchImage) m_Places.touchImage->gameObject()->SetActive(true);
  }
}

void GameManager::GoRevive() { Screens().OpenRevive(); }

void GameManager::GoResult() { Screens().OpenResult(); }

void GameManager::GoTournamentResult() {
  Services().Sfx("New Record");
  Screens().OpenTournamentResult();
  ClearGame();
}

void GameManager::ReviveGame() {
  // A revive answers the offer; an end step still pending would end the revived game again.
  CancelInvoke("GoRevive");
  CancelInvoke("GoResult");
  endGame = false;
  Enter(GameState::PAUSE, GameState::SHOOT);
  Screens().HudCoinItems();
  Screens().OpenContinue();
  ++reviveCount;
  Services().PlayMusic();
  if (m_Places.mapParent) m_Places.mapParent->SetAnchoredPosition({0, 0});
  for (int y = 0; y <= 3; ++y) BreakLine(y);
  Invoke("CheckMove", 0.5f, [this] { CheckMove(); });
}

void GameManager::ShowBestScore() {
  bestScoreFlag = true;
  m_BestScoreRoutine = StartCoroutine(WaitForShoot(this, [this] {
    rewardsShown.push_back("bestScore");
    Screens().OpenRewardBestScore();
  }));
}

void GameManager::ShowColletion() {
  if (m_CollectionRoutine) StopCoroutine(m_CollectionRoutine);
  collectionFlag = true;
  auto show = [this] {
    rewardsShown.push_back("collection " + std::to_string(collectNum));
    Screens().OpenRewardCollection(collectNum);
  };
  if (bestScoreFlag)
    m_CollectionRoutine = StartCoroutine(WaitForBestScoreClaim(this, show));
  else
    m_CollectionRoutine = StartCoroutine(WaitForShoot(this, show));
}

// A cleared NORMAL board leaves no saved game behind, and a reward display still waiting for
// the turn to settle belongs to the game being cleared: left running it would open over the next
// game once that reaches SHOOT.
void GameManager::ClearFlow() {
  if (m_Mode == GameMode::NORMAL) Links().progress.ClearProgress();
  for (engine::RoutineHandle* routine : {&m_BestScoreRoutine, &m_CollectionRoutine})
    if (*routine) {
      StopCoroutine(*routine);
      *routine = 0;
    }
  bestScoreFlag = collectionFlag = false;
}

void GameManager::ShowAdDelay() {
  b_ShowAd = false;
  Invoke("ShowAdDelay", kShowAdPause, [this] { b_ShowAd = true; });
}

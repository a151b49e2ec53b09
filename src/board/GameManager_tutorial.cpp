// The guided lesson a new player's first game runs instead of a real one: a prepared board, a
// fixed number in the launcher, pulsing target markers and the hand hint the launcher aims at
// while it is shown. A shot into a target merges and brings up the info panel; any other shot is
// taken back. Only the info panel's start button stores the lesson as done.
//
// During the lesson nothing is scored, nothing is saved, the drift, the clock and the sunk-board
// rule are off, and the dead line cannot end the game (the state never becomes SHOOT).
#include <algorithm>

#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "board/Map.h"
#include "board/MapPoint.h"
#include "board/Shooter.h"
#include "data/GameProgressData.h"
#include "data/GameDataManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "board/GameScreens.h"

namespace {
constexpr float kPulseSeconds = 1;
constexpr engine::Color kPulseColor{1, 1, 1, 0.5f};
constexpr float kHintPress = 0.88f;
constexpr float kHintBeat = 0.45f;

// Target cells and their markers (anchored positions in the lesson overlay, in the board's grid).
constexpr int kLessonOneTargets[] = {25, 26, 27};
constexpr int kLessonTwoTargets[] = {16, 18, 12, 21, 23};
const std::vector<engine::Vec2> kLessonOneMarkers = {{-207.84f, 300}, {-103.92f, 240}, {0, 300}};
const std::vector<engine::Vec2> kLessonTwoMarkers = {
    {-103.92f, 0}, {103.92f, 0}, {0, -60}, {-103.92f, 120}, {103.92f, 120}};
// The cell the hand hint points at: one a straight shot reaches on the lesson's board.
constexpr int kLessonOneHint = 26;
constexpr int kLessonTwoHint = 12;

void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

template <size_t N>
bool Contains(const int (&cells)[N], int index) {
  return std::find(std::begin(cells), std::end(cells), index) != std::end(cells);
}
}  // namespace

bool GameManager::TutorialDone() const { return Services().TutorialDone(); }

Hexagon* GameManager::CreateTutorialHexagon(int num, int index) { return PlaceBlock({index, num, true, false}); }

void GameManager::SetMarkers(const std::vector<engine::Vec2>& positions) {
  StopMarkers();
  for (size_t i = 0; i < m_Lesson.targetRectTrans.size(); ++i) {
    const bool shown = i < positions.size();
    Show(m_Lesson.targetRectTrans[i]->gameObject(), shown);
    if (!shown) continue;
    m_Lesson.targetRectTrans[i]->SetAnchoredPosition(positions[i]);
    if (i < m_Lesson.targetImages.size() && m_Lesson.targetImages[i]) {
      m_Lesson.targetImages[i]->SetColor(engine::Color::White());
      engine::DOColor(*m_Lesson.targetImages[i], kPulseColor, kPulseSeconds)->SetLoops(-1, engine::LoopType::Yoyo);
    }
  }
}

void GameManager::StopMarkers() {
  for (engine::Image* img : m_Lesson.targetImages)
    if (img) scene().tweens().Kill(static_cast<engine::Graphic*>(img));
}

// Puts the hand hint over `index` (remembering where it stands outside the lesson) and shows it.
void GameManager::PointHintAt(int index) {
  if (!m_Places.touchTran) return;
  if (!m_TouchRestKnown) {
    m_TouchRest = m_Places.touchTran->anchoredPosition();
    m_TouchRestKnown = true;
  }
  if (const MapPoint* cell = GetMapPoint(index)) m_Places.touchTran->SetPosition(cell->transform().position());
  if (m_Places.touchImage) Show(m_Places.touchImage->gameObject(), true);
  // A press-like beat of the hand; it never moves, so the aim it gives stays on the target.
  scene().tweens().Kill(m_Places.touchTran);
  m_Places.touchTran->SetLocalScale(1);
  engine::DOScale(*m_Places.touchTran, kHintPress, kHintBeat)->SetLoops(-1, engine::LoopType::Yoyo);
}

void GameManager::TutorialOneSet() {
  tutorialPlay = true;
  Screens().HudLesson(true);
  Show(m_Lesson.tutorial, true);
  Show(m_Lesson.skipBtn, true);
  Show(m_Lesson.g_tutorialInfo, false);
  Show(m_Lesson.goodjob, false);
  tutorialState = static_cast<int>(TutoState::NONE);
  Play();
  if (m_Places.m_Shooter) m_Places.m_Shooter->SetHexagon();
  if (m_Places.m_Map) m_Places.m_Map->Clear();
  CreateTutorialHexagon(2, 30);
  CreateTutorialHexagon(0, 31);
  CreateTutorialHexagon(3, 32);
  CreateTutorialHexagon(4, 33);
  CreateTutorialHexagon(5, 34);
  if (m_Places.m_Map) {
    m_Places.m_Map->lastRow = 5;
    m_Places.m_Map->DrawMap();
  }
  SetMarkers(kLessonOneMarkers);
  PointHintAt(kLessonOneHint);
}

void GameManager::TutorialTwoSet() {
  tutorialPlay = true;
  m_Turn.ResetCombo();
  if (m_Places.m_Map) m_Places.m_Map->Clear();
  tutorialState = static_cast<int>(TutoState::SHOOT);
  Play();
  Show(m_Lesson.tutorial, true);
  Show(m_Lesson.g_tutorialInfo, false);
  Show(m_Lesson.goodjob, false);
  if (m_Places.m_Shooter) m_Places.m_Shooter->SetHexagon();
  CreateTutorialHexagon(5, 32);
  CreateTutorialHexagon(4, 27);
  CreateTutorialHexagon(3, 22);
  CreateTutorialHexagon(2, 17);
  if (m_Places.m_Map) {
    m_Places.m_Map->lastRow = 2;
    m_Places.m_Map->DrawMap();
  }
  SetMarkers(kLessonTwoMarkers);
  PointHintAt(kLessonTwoHint);
}

bool GameManager::TutorialLanding(Hexagon* block) {
  if (!block) return true;
  tutoHexa = block;
  MapPoint* cell = block->m_mapPoint;
  const int index = cell ? cell->index : -1;
  const bool first = tutorialState == static_cast<int>(TutoState::NONE);
  const bool pass = first ? Contains(kLessonOneTargets, index) : Contains(kLessonTwoTargets, index) || m_Turn.combo() != 0;
  if (pass) {
    Show(m_Lesson.skipBtn, false);
    const size_t markers = first ? 3 : m_Lesson.targetRectTrans.size();
    for (size_t i = 0; i < markers && i < m_Lesson.targetRectTrans.size(); ++i) Show(m_Lesson.targetRectTrans[i]->gameObject(), false);
    return true;
  }
  // Taken back: the cell is free again, the shot shrinks away and the player shoots again.
  if (cell) {
    cell->m_Hexagon = nullptr;
    cell->SetUse(false);
  }
  block->m_mapPoint = nullptr;
  block->m_State = HexagonState::NONE;
  Play();
  if (m_Places.touchImage) Show(m_Places.touchImage->gameObject(), true);
  engine::DOScale(block->transform(), 0.0f, 0.5f)
      ->SetTarget(static_cast<engine::Component*>(block))
      ->OnComplete([block] {
        block->DetachFromBoard();
        block->Recycle();
      });
  return false;
}

void GameManager::TutorialCheckMove() {
  if (tutorialState != static_cast<int>(TutoState::NONE)) return;
  Show(m_Lesson.g_tutorialInfo, true);
  Show(m_Lesson.tutorialInfo2, true);
  Show(m_Lesson.goodjob, true);
  if (m_Places.m_Shooter) m_Places.m_Shooter->uiTouch = true;
}

void GameManager::SkipBtn() {
  Services().Sfx("Button Click");
  if (tutorialState != static_cast<int>(TutoState::NONE)) return;
  Show(m_Lesson.skipBtn, false);
  if (m_Places.touchImage) Show(m_Places.touchImage->gameObject(), false);
  Show(m_Lesson.g_tutorialInfo, true);
  Show(m_Lesson.tutorialInfo2, true);
  if (m_Places.m_Shooter) m_Places.m_Shooter->uiTouch = true;
}

void GameManager::TutorialBtn() {
  if (!tutorialPlay || tutorialState != static_cast<int>(TutoState::NONE)) return;
  StopMarkers();
  Links().data.SaveTutorial();
  m_Turn.ResetCombo();
  Show(m_Lesson.tutorial, false);
  Show(m_Lesson.g_tutorialInfo, false);
  Show(m_Lesson.goodjob, false);
  tutorialPlay = false;
  Screens().HudLesson(false);
  // The groups the lesson hid that every game shows; GameStart sets the mode's own ones.
  for (engine::GameObject* g : {m_Hud.g_score, m_Hud.g_nextBlock, m_Hud.g_coin}) Show(g, true);
  if (m_Places.touchTran) {
    scene().tweens().Kill(m_Places.touchTran);
    m_Places.touchTran->SetLocalScale(1);
    if (m_TouchRestKnown) m_Places.touchTran->SetAnchoredPosition(m_TouchRest);
  }
  RetryGame();
}

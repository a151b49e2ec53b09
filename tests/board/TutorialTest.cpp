// The first game's lesson on the real scene, started the way the app starts it for a new player:
// its board and markers, the hand hint the launcher aims at, a miss taken back, a hit that merges
// and praises, the skip button, and the start button as the only way the lesson is stored as done.
#include <gtest/gtest.h>

#include <memory>

#include "app/App.h"
#include "app/StartUp.h"
#include "online/BackendManager.h"
#include "board/BoardServices.h"
#include "board/GameManager.h"
#include "board/Hexagon.h"
#include "board/Map.h"
#include "board/MapPoint.h"
#include "board/Shooter.h"
#include "data/GameDataManager.h"
#include "platform/GameObject.h"
#include "fakes/WeeklyCollected.h"
#include "platform/HeadlessRunner.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "screens/GameUI.h"
#include "screens/UIManager.h"

namespace {

class TutorialTest : public ::testing::Test {
 protected:
  engine::MemoryPreferenceStore prefs;
  std::unique_ptr<engine::HeadlessRunner> runner;
  GameManager* gm = nullptr;

  void SetUp() override { Start(); }

  // Builds and boots the scene on `prefs` and runs the start-up, as the app starts.
  void Start() {
    runner.reset();
    runner = std::make_unique<engine::HeadlessRunner>(&prefs);
    StoreWeeklyCollected(prefs, runner->clock());
    app::AppOptions options;
    options.seed = 5;
    app::BuildScene(runner->scene(), options);
    runner->Boot();
    runner->RunSeconds(BackendManager::kOfflineStartDelay);
    runner->Tick();
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
  }

  int LevelAt(int index) const {
    const MapPoint* p = gm->GetMapPoint(index);
    return p && p->m_Hexagon ? p->m_Hexagon->num : -1;
  }
  bool Shown(const engine::GameObject* o) const { return o && o->activeInHierarchy(); }
  bool HintShown() const { return gm->Places().touchImage->gameObject()->activeSelf(); }

  // Fires the launcher's block straight into `index` and runs until the lesson has dealt with it.
  void ShootInto(int index) {
    MapPoint* cell = gm->GetMapPoint(index);
    Shooter* shooter = Shooter::Instance;
    gm->CreateHexagon(cell, shooter->currentNum, {}, {Vec3(cell->transform().position(), 0)}, false);
    shooter->SetHexagon();
    EXPECT_TRUE(runner->RunUntil(
        [&] {
          return !gm->AnyBlockBusy() && (gm->State() == GameState::FIRSTSHOOT || Shown(gm->Lesson().g_tutorialInfo));
        },
        10));
    runner->RunSeconds(0.6f);  // a shot taken back has shrunk away
  }

  void Click(const std::string& name) {
    engine::GameObject* o = runner->scene().FindObject(name);
    ASSERT_NE(o, nullptr) << name;
    o->GetComponent<engine::Button>()->Click();
    runner->Tick();
  }
};

TEST_F(TutorialTest, ANewPlayersFirstGameIsTheLesson) {
  EXPECT_TRUE(gm->TutorialPlay());
  EXPECT_EQ(gm->State(), GameState::FIRSTSHOOT);
  EXPECT_EQ(gm->TutorialState(), 0);
  const std::vector<std::pair<int, int>> row6 = {{30, 2}, {31, 0}, {32, 3}, {33, 4}, {34, 5}};
  for (const auto& [index, level] : row6) EXPECT_EQ(LevelAt(index), level) << index;
  EXPECT_EQ(gm->RestingBlocks().size(), 5u);
  EXPECT_EQ(gm->Places().m_Map->lastRow, 5);
  EXPECT_EQ(Shooter::Instance->currentNum, 0);
  EXPECT_EQ(Shooter::Instance->nextNum, 0);
  EXPECT_FALSE(Shooter::Instance->hasCoin);
  EXPECT_TRUE(Shown(gm->Lesson().tutorial));
  EXPECT_TRUE(Shown(gm->Lesson().skipBtn));
  EXPECT_FALSE(Shown(gm->Lesson().g_tutorialInfo));
  EXPECT_FALSE(Shown(GameUI::Instance->scoreTxt->gameObject())) << "no score in the lesson";
  runner->RunSeconds(2);
  EXPECT_EQ(GameUI::Instance->HammerTxt->text, "2") << "the item buttons show the player's own counts";
  EXPECT_EQ(GameUI::Instance->NumberTxt->text, "2");
  // Markers 0 to 2 stand exactly on the target cells 25, 26, 27; 3 and 4 are hidden.
  const int targets[] = {25, 26, 27};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Shown(gm->Lesson().targetRectTrans[i]->gameObject()));
    const engine::Vec2 d = gm->Lesson().targetRectTrans[i]->position() - gm->GetMapPoint(targets[i])->transform().position();
    EXPECT_LT(d.Length(), 0.01f) << "marker " << i;
  }
  EXPECT_FALSE(Shown(gm->Lesson().targetRectTrans[3]->gameObject()));
  EXPECT_FALSE(Shown(gm->Lesson().targetRectTrans[4]->gameObject()));
}

TEST_F(TutorialTest, MarkersPulseTowardsHalfWhite) {
  engine::Image* marker = gm->Lesson().targetImages[0];
  float lowest = 1;
  for (int i = 0; i < 120; ++i) {
    runner->Tick();
    lowest = std::min(lowest, marker->color.a);
  }
  EXPECT_LT(lowest, 0.6f);
  EXPECT_GT(marker->color.a, lowest) << "and back again";
}

// With no touch, the launcher aims at the hand hint, which points at a target of the lesson.
TEST_F(TutorialTest, TheHandHintAimsAtTheLessonsTarget) {
  ASSERT_TRUE(HintShown());
  runner->Tick();
  Shooter* shooter = Shooter::Instance;
  ASSERT_NE(shooter->currentMapPoint, nullptr);
  EXPECT_EQ(shooter->currentMapPoint->index, 26);
  EXPECT_FALSE(shooter->movePoint.empty()) << "the dotted path is drawn to it";
}

// The player's own drag towards the hint, through the touch input, lands where the hint aimed.
TEST_F(TutorialTest, ADragWhereTheHintPointsPassesTheLesson) {
  const engine::Vec2 target = gm->GetMapPoint(26)->transform().LocalToCanvas({0, 0});
  runner->PressCanvas(target);
  EXPECT_FALSE(HintShown()) << "the hint gives way to the finger";
  runner->MoveCanvas(target + engine::Vec2{0, 1});
  runner->ReleaseCanvas(target + engine::Vec2{0, 1});
  EXPECT_TRUE(runner->RunUntil([&] { return Shown(gm->Lesson().goodjob); }, 10));
  EXPECT_EQ(LevelAt(31), 1);
}

TEST_F(TutorialTest, AMissIsTakenBackAndTheNextShotIsAgainATwo) {
  ShootInto(28);
  EXPECT_EQ(LevelAt(28), -1);
  EXPECT_FALSE(gm->GetMapPoint(28)->Use());
  EXPECT_EQ(gm->RestingBlocks().size(), 5u);
  EXPECT_EQ(gm->State(), GameState::FIRSTSHOOT);
  EXPECT_TRUE(HintShown());
  EXPECT_TRUE(Shown(gm->Lesson().skipBtn));
  EXPECT_EQ(Shooter::Instance->currentNum, 0);
  EXPECT_FALSE(Shown(gm->Lesson().goodjob));
}

TEST_F(TutorialTest, AHitMergesTheTwosIntoAFourAndPraises) {
  ShootInto(26);
  EXPECT_EQ(LevelAt(31), 1);
  EXPECT_EQ(LevelAt(26), -1);
  EXPECT_TRUE(Shown(gm->Lesson().goodjob));
  EXPECT_TRUE(Shown(gm->Lesson().g_tutorialInfo));
  EXPECT_TRUE(Shown(gm->Lesson().tutorialInfo2));
  EXPECT_FALSE(Shown(gm->Lesson().skipBtn));
  EXPECT_FALSE(Shown(gm->Lesson().targetRectTrans[1]->gameObject()));
  EXPECT_EQ(gm->Score(), 0) << "the lesson scores nothing";
  EXPECT_FALSE(gm->TutorialDone()) << "only the start button stores the lesson";
}

// Whatever happens in the lesson, it is stored as done only by the info panel's start button; a
// restart before that plays the lesson again.
TEST_F(TutorialTest, OnlyTheStartButtonStoresTheLessonAsDone) {
  ShootInto(26);
  Click("SkipBtn");
  EXPECT_FALSE(prefs.HasKey("tutorial"));
  Start();
  EXPECT_TRUE(gm->TutorialPlay()) << "the lesson again after a restart";
  Click("SkipBtn");
  EXPECT_TRUE(Shown(gm->Lesson().g_tutorialInfo));
  EXPECT_FALSE(Shown(gm->Lesson().skipBtn));
  EXPECT_FALSE(HintShown());
  EXPECT_FALSE(prefs.HasKey("tutorial"));

  Click("StartBtn");
  EXPECT_EQ(prefs.GetString("tutorial"), "True");
  EXPECT_FALSE(gm->TutorialPlay());
  EXPECT_FALSE(Shown(gm->Lesson().tutorial));
  EXPECT_TRUE(UIManager::Instance->boostUI->activeSelf()) << "a real game, behind its boost offer";
  EXPECT_TRUE(gm->RestingBlocks().empty());
  EXPECT_TRUE(Shown(GameUI::Instance->scoreTxt->gameObject()));
  EXPECT_NE(gm->Places().touchTran->position().y, gm->GetMapPoint(26)->transform().position().y)
      << "the hint is back at its own place";
  EXPECT_FALSE(runner->scene().tweens().IsTweening(gm->Places().touchTran)) << "and still";
  EXPECT_EQ(gm->Places().touchTran->localScale().x, 1);
  Start();
  EXPECT_FALSE(gm->TutorialPlay());
  EXPECT_EQ(UIManager::Instance->Peek(), UIManager::kTitleUI) << "a player past the lesson starts on the title";
}

TEST_F(TutorialTest, TheSecondLessonHasNoSkipAndNoStart) {
  gm->TutorialTwoSet();
  runner->Tick();
  EXPECT_EQ(gm->TutorialState(), 1);
  EXPECT_EQ(Shooter::Instance->currentNum, 2);
  for (const auto& [index, level] : std::vector<std::pair<int, int>>{{32, 5}, {27, 4}, {22, 3}, {17, 2}})
    EXPECT_EQ(LevelAt(index), level) << index;
  EXPECT_EQ(gm->Places().m_Map->lastRow, 2);
  const int targets[] = {16, 18, 12, 21, 23};
  for (int i = 0; i < 5; ++i) {
    const engine::Vec2 d = gm->Lesson().targetRectTrans[i]->position() - gm->GetMapPoint(targets[i])->transform().position();
    EXPECT_LT(d.Length(), 0.01f) << "marker " << i;
  }
  ASSERT_NE(Shooter::Instance->currentMapPoint, nullptr);
  EXPECT_EQ(Shooter::Instance->currentMapPoint->index, 12) << "the hint aims at a target";
  gm->SkipBtn();
  gm->TutorialBtn();
  EXPECT_FALSE(Shown(gm->Lesson().g_tutorialInfo));
  EXPECT_TRUE(gm->TutorialPlay());
  EXPECT_FALSE(prefs.HasKey("tutorial"));
}

// A shot of 8 next to the 8 starts the chain up the column: 8 -> 16 -> 32 -> 64 -> 128.
TEST_F(TutorialTest, TheSecondLessonsShotChainsUpTheColumn) {
  gm->TutorialTwoSet();
  runner->Tick();
  MapPoint* cell = gm->GetMapPoint(12);
  gm->CreateHexagon(cell, Shooter::Instance->currentNum, {}, {Vec3(cell->transform().position(), 0)}, false);
  EXPECT_TRUE(runner->RunUntil([&] { return !gm->AnyBlockBusy() && LevelAt(32) == 6; }, 10));
  EXPECT_EQ(gm->RestingBlocks().size(), 1u);
}

}  // namespace
